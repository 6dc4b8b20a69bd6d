#pragma once

#include <vector>

#include "platform/ads/DelayedCalls.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/ads/TestAdConditions.h"

namespace kerbside {

/// A second network that answers every request with a test ad.
class EmbeddedSecondNetwork : public SecondAdNetwork {
public:
    /// Starts as the settings' group "secondNetwork" says.
    TestAdConditions conditions = TestAdConditions::FromSettings("secondNetwork");
    /// How long a loaded ad keeps.
    Seconds adLifetime = 1h;
    /// The ad unit of every request so far.
    std::vector<std::string> requests;

    static EmbeddedSecondNetwork& Get() { return static_cast<EmbeddedSecondNetwork&>(SecondAdNetwork::Get()); }

    void Initialize(const std::string& appID, bool isDebugLog, std::function<void()> done) override;
    std::shared_ptr<SecondNetworkBanner> CreateBanner(const std::string& adUnit, AdSize size,
                                                      AdListener listener) override;
    std::shared_ptr<SecondNetworkAd> CreateFullScreen(const std::string& adUnit, FullScreenAd::Format format,
                                                      AdListener listener) override;

private:
    template <class Interface>
    class Unit;
    class Banner;
    class CoveringAd;

    /// After the delay, or when the game next runs.
    void Deliver(Seconds delay, std::function<void()> callback);

    DelayedCalls timers;
};

}  // namespace kerbside
