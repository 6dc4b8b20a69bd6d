#pragma once

#include "platform/ads/AdNetwork.h"

namespace kerbside {

/// One ad unit of the second network. The same object is loaded again and again.
class SecondNetworkAd {
public:
    virtual ~SecondNetworkAd() = default;

    virtual void Load() = 0;
    /// A banner appears as soon as it is loaded; a full-screen ad must be loaded already, and is used up.
    virtual void Show() = 0;
    /// Takes the ad off the screen and forgets what was loaded.
    virtual void Destroy() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsExpired() const = 0;
};

class SecondNetworkBanner : public SecondNetworkAd {
public:
    enum class Position { Top, Middle, Bottom };

    virtual void SetPosition(Position position) = 0;
};

/// The second ad network. The platform owns its implementation. Unlike the first, it calls back on the main thread, and
/// only while the game is not suspended.
class SecondAdNetwork : public Current<SecondAdNetwork> {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void Initialize(const std::string& appID, bool isDebugLog, std::function<void()> done) = 0;
    /// The banner starts at the bottom.
    virtual std::shared_ptr<SecondNetworkBanner> CreateBanner(const std::string& adUnit, AdSize size,
                                                              AdListener listener) = 0;
    virtual std::shared_ptr<SecondNetworkAd> CreateFullScreen(const std::string& adUnit, FullScreenAd::Format format,
                                                              AdListener listener) = 0;
};

}  // namespace kerbside
