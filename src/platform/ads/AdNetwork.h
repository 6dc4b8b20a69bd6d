#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Current.h"
#include "platform/ads/AdLayout.h"

namespace kerbside {

/// What one impression paid.
struct AdValue {
    /// In millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

/// Who served an ad.
struct AdSource {
    std::string adapterClassName;
    std::string adClassName;
};

/// Something that happened to a requested ad.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Opened, ShowFailed, Impression, Paid, Clicked, Rewarded, Closed };

    Kind kind = Kind::Loaded;
    /// For the two failures.
    std::string error;
    // For `Paid`.
    AdValue value;
    AdSource source;
};

/// Called on the network's own thread, possibly even after the ad has been destroyed.
using AdListener = std::function<void(const AdEvent&)>;

/// A banner, hidden until it is shown. Destroying it takes it off the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(const AdPlacement& placement) = 0;
    /// Empty while the network does not know it.
    virtual std::optional<Vec2> SizeInPixels() const = 0;
};

/// An ad that the network lays out from a template, above the game. Destroying it takes it off the screen.
class NativeOverlayAd {
public:
    virtual ~NativeOverlayAd() = default;

    virtual void Render(const NativeTemplateStyle& style, Vec2 sizeInPixels, const AdPlacement& placement) = 0;
    virtual void Hide() = 0;
};

/// An ad that covers the screen once. The application is suspended for as long as it does.
class FullScreenAd {
public:
    enum class Format { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

    virtual ~FullScreenAd() = default;

    virtual void Show() = 0;
};

/// The first ad network. The platform owns its implementation. Call it on the main thread; it calls back on its own.
class AdNetwork : public Current<AdNetwork> {
public:
    /// Whether each mediation adapter is ready, by name.
    using AdapterStatus = std::map<std::string, bool>;

    virtual ~AdNetwork() = default;

    /// Gives no status when it failed.
    virtual void Initialize(std::function<void(const std::optional<AdapterStatus>&)> done) = 0;
    virtual void SetPausesAppInBackground(bool pauses) = 0;
    /// The error is empty when the inspector was shown.
    virtual void OpenAdInspector(std::function<void(const std::string& error)> closed) = 0;

    // Each sends a request and gives the ad to come. The listener hears `Loaded` or `LoadFailed` first.
    virtual std::unique_ptr<BannerView> LoadBanner(const std::string& adUnit, AdSize size, const AdPlacement& placement,
                                                   AdListener listener) = 0;
    virtual std::unique_ptr<NativeOverlayAd> LoadNative(const std::string& adUnit, const NativeAdOptions& options,
                                                        AdListener listener) = 0;
    virtual std::unique_ptr<FullScreenAd> LoadFullScreen(const std::string& adUnit, FullScreenAd::Format format,
                                                         AdListener listener) = 0;
};

}  // namespace kerbside
