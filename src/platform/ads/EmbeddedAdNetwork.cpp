/*
 * Answers ad requests from within the program after a set latency. Send numbers a request and
 * starts a timer, Answer marks it loaded or reports a failure, and InlineAd or CoveringAd then
 * puts a test ad on the screen and has its impression recorded. The ad object shares its Request
 * with pending timers and screen listeners, so the request can outlive it. The request's state
 * changes in timers at the start of a frame, while its events reach the listener through
 * CallbackThread.
 */
#include "platform/ads/EmbeddedAdNetwork.h"

#include "platform/Device.h"
#include "platform/PlatformDialog.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TestAdView.h"

namespace kerbside {
namespace {

using Kind = AdEvent::Kind;

constexpr const char* networkName = "First network";
constexpr const char* adapterName = "EmbeddedAdapter";

}  // namespace

/// What the network serves for one format.
struct EmbeddedAdNetwork::Offer {
    const char* label;
    const char* className;
    std::int64_t priceInMicros;
    bool hasReward = false;
};

/// One requested ad. It stays on the main thread; only copies of its listener and events leave it.
struct EmbeddedAdNetwork::Request {
    EmbeddedAdNetwork& network;
    Offer offer;
    AdListener listener;
    int number;
    bool isLoaded = false;
    bool wasSeen = false;

    // The listener is copied into the callback, so the event can still be heard after the request
    // is gone.
    void Tell(AdEvent event) const { network.callbacks.Deliver(std::bind(listener, std::move(event))); }

    TestAd Creative() const {
        // The click handler holds a copy of the request, not a pointer to it. Its flags may go
        // stale, but Tell does not read them.
        return {networkName, offer.label, number, [request = *this] { request.Tell({Kind::Clicked}); }};
    }

    /// An ad pays once, however often it is shown.
    void RecordImpression() {
        if (std::exchange(wasSeen, true)) return;
        Tell({Kind::Impression});
        // 300 micros are 0.0003 USD.
        Tell({.kind = Kind::Paid, .value = {offer.priceInMicros, "USD"}, .source = {adapterName, offer.className}});
    }
};

/// A banner or a native ad.
class EmbeddedAdNetwork::InlineAd : public BannerView, public NativeOverlayAd {
public:
    // `request` is declared before `view` and so is set first. The view must read from it, as
    // `sent` has been emptied by then.
    InlineAd(std::shared_ptr<Request> sent, AdSize size, const AdPlacement& placement, NativeAdOptions options = {})
        : request(std::move(sent)),
          view(std::make_shared<TestAdView>(request->Creative())),
          size(size),
          placement(placement) {
        view->ad.nativeOptions = options;
    }

    void Show() override { Display(size.InPixels()); }
    void Hide() override { view->Hide(); }
    // Known from the start, even before the ad has loaded.
    std::optional<Vec2> SizeInPixels() const override { return size.InPixels(); }

    void SetPosition(const AdPlacement& newPlacement) override {
        placement = newPlacement;
        // A visible banner is drawn again at the new place. A hidden one only remembers it for the
        // next Show.
        if (view->IsShown()) Show();
    }

    void Render(const NativeTemplateStyle& style, Vec2 sizeInPixels, const AdPlacement& newPlacement) override {
        view->ad.nativeStyle = style;
        placement = newPlacement;
        Display(sizeInPixels);
    }

private:
    void Display(Vec2 sizeInPixels) {
        // A call before loading is dropped and not remembered, so the caller has to show the ad
        // again after `Loaded`.
        if (!request->isLoaded) return;
        view->Show(sizeInPixels, placement);
        // An ad that is hidden again within the frame was never seen.
        request->network.timers.After(0s, [request = request, weakView = std::weak_ptr(view)] {
            if (const auto shown = weakView.lock(); shown && shown->IsShown()) request->RecordImpression();
        });
    }

    std::shared_ptr<Request> request;
    std::shared_ptr<TestAdView> view;
    AdSize size;
    AdPlacement placement;
};

class EmbeddedAdNetwork::CoveringAd : public FullScreenAd {
public:
    explicit CoveringAd(std::shared_ptr<Request> request) : request(std::move(request)) {}

    void Show() override {
        // A repeated call is ignored until the ad has been seen. After that it goes through, so
        // that Present can answer it with `ShowFailed`.
        if (std::exchange(isShowPending, true) && !request->wasSeen) return;
        // The timer shares the request, so the ad object may be destroyed right after this call
        // and the ad still appears.
        request->network.timers.After(0s, [request = request] { request->network.Present(request); });
    }

private:
    std::shared_ptr<Request> request;
    bool isShowPending = false;
};

// Whether the device is online is asked when the latency has passed, not at the call. Only the
// inspector depends on the result; ads are served without it.
void EmbeddedAdNetwork::Initialize(std::function<void(const std::optional<AdapterStatus>&)> done) {
    timers.After(conditions.latency, [this, done] {
        isInitialized = Device::IsOnline();
        const auto status = isInitialized ? std::optional(AdapterStatus{{adapterName, true}}) : std::nullopt;
        callbacks.Deliver(std::bind(done, status));
    });
}

void EmbeddedAdNetwork::OpenAdInspector(std::function<void(const std::string&)> closed) {
    if (!isInitialized) return callbacks.Deliver(std::bind(closed, "The network is not initialised."));
    const PlatformDialog inspector{
        .name = "AdInspector",
        .title = "Ad inspector",
        .message = fmt::format("{} is ready.\nRequests so far: {}", adapterName, requests.size()),
        .choices = {"Close"}};
    // The dialog's answer comes on the main thread, so it is handed on to reach `closed` where the
    // other callbacks are made.
    inspector.Show([this, closed](int) { callbacks.Deliver(std::bind(closed, "")); });
}

std::unique_ptr<BannerView> EmbeddedAdNetwork::LoadBanner(const std::string& adUnit, AdSize size,
                                                          const AdPlacement& placement, AdListener listener) {
    return std::make_unique<InlineAd>(Send(adUnit, {"Banner", "BannerView", 300}, std::move(listener)), size,
                                      placement);
}

std::unique_ptr<NativeOverlayAd> EmbeddedAdNetwork::LoadNative(const std::string& adUnit,
                                                               const NativeAdOptions& options, AdListener listener) {
    // The empty size and the corner only fill the constructor's parameters. Render brings the real
    // size and placement.
    return std::make_unique<InlineAd>(Send(adUnit, {"Native", "NativeOverlayAd", 800}, std::move(listener)), AdSize(),
                                      AdPosition::TopLeft, options);
}

std::unique_ptr<FullScreenAd> EmbeddedAdNetwork::LoadFullScreen(const std::string& adUnit, FullScreenAd::Format format,
                                                                AdListener listener) {
    // The format is the index, so the rows must keep the order of FullScreenAd::Format. Rewarded
    // is 1 and pays 12000 micros, or 0.012 USD.
    static constexpr Offer offers[] = {{"Interstitial", "InterstitialAd", 5000},
                                       {"Reward video", "RewardedAd", 12000, true},
                                       {"Rewarded interstitial", "RewardedInterstitialAd", 9000, true},
                                       {"App open", "AppOpenAd", 4000}};
    return std::make_unique<CoveringAd>(Send(adUnit, offers[static_cast<int>(format)], std::move(listener)));
}

std::shared_ptr<EmbeddedAdNetwork::Request> EmbeddedAdNetwork::Send(const std::string& adUnit, const Offer& offer,
                                                                    AdListener listener) {
    // Taken before the ad unit is added, so the first request has number 0.
    const int number = static_cast<int>(requests.size());
    requests.push_back(adUnit);
    const auto request = std::make_shared<Request>(Request{*this, offer, std::move(listener), number});
    // The timer does not keep the request alive. An ad destroyed within the latency gets no answer
    // at all, neither `Loaded` nor `LoadFailed`.
    timers.After(conditions.latency, [this, weakRequest = std::weak_ptr(request)] {
        if (const auto stillWanted = weakRequest.lock()) Answer(*stillWanted);
    });
    return request;
}

// Both failures leave `isLoaded` false, so a later show is refused. Being offline is tested first
// and hides a missing fill.
void EmbeddedAdNetwork::Answer(Request& request) {
    if (!Device::IsOnline()) return request.Tell({Kind::LoadFailed, "Network error."});
    if (conditions.noFill) return request.Tell({Kind::LoadFailed, "No fill."});
    request.isLoaded = true;
    request.Tell({Kind::Loaded});
}

// Runs a frame start after Show, and judges the state as it is then. The first reason that applies
// is the one reported, so an ad that never loaded is "not ready" even while another is open.
void EmbeddedAdNetwork::Present(const std::shared_ptr<Request>& request) {
    const char* refusal = !request->isLoaded       ? "The ad is not ready."
                          : request->wasSeen       ? "The ad has already been shown."
                          : TestAdScreen::IsOpen() ? "Another ad is on the screen."
                          : conditions.failedShow  ? "The ad could not be shown."
                                                   : nullptr;
    if (refusal) return request->Tell({Kind::ShowFailed, refusal});

    TestAdScreen::Listeners listeners;
    // The screen's listeners share the request, so the reward and the closing are told even if the
    // ad object has gone meanwhile.
    if (request->offer.hasReward) listeners.rewarded = [request] { request->Tell({Kind::Rewarded}); };
    listeners.closed = [this, request] {
        if (!conditions.lostCloseEvent) request->Tell({Kind::Closed});
    };
    TestAdScreen::Open(request->Creative(), std::move(listeners));
    request->Tell({Kind::Opened});
    // Told after `Opened`, so the listener hears `Opened`, `Impression` and `Paid` in that order.
    // It also marks the ad as seen, which makes Present refuse it next time.
    request->RecordImpression();
}

}  // namespace kerbside
