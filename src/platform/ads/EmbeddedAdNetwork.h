#pragma once

#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/CallbackThread.h"
#include "platform/ads/TestAdConditions.h"

namespace kerbside {

/// An ad network that answers every request with a test ad and pays a made-up price for each impression.
class EmbeddedAdNetwork : public AdNetwork {
public:
    /// Starts as the settings' group "ads" says.
    TestAdConditions conditions = TestAdConditions::FromSettings("ads");
    /// The ad unit of every request so far.
    std::vector<std::string> requests;

    static EmbeddedAdNetwork& Get() { return static_cast<EmbeddedAdNetwork&>(AdNetwork::Get()); }

    void Initialize(std::function<void(const std::optional<AdapterStatus>&)> done) override;
    void SetPausesAppInBackground(bool) override {}
    void OpenAdInspector(std::function<void(const std::string&)> closed) override;
    std::unique_ptr<BannerView> LoadBanner(const std::string& adUnit, AdSize size, const AdPlacement& placement,
                                           AdListener listener) override;
    std::unique_ptr<NativeOverlayAd> LoadNative(const std::string& adUnit, const NativeAdOptions& options,
                                                AdListener listener) override;
    std::unique_ptr<FullScreenAd> LoadFullScreen(const std::string& adUnit, FullScreenAd::Format format,
                                                 AdListener listener) override;

private:
    struct Offer;
    struct Request;
    class InlineAd;
    class CoveringAd;

    std::shared_ptr<Request> Send(const std::string& adUnit, const Offer& offer, AdListener listener);
    void Answer(Request& request);
    void Present(const std::shared_ptr<Request>& request);

    DelayedCalls timers;
    CallbackThread callbacks;
    bool isInitialized = false;
};

}  // namespace kerbside
