/*
 * Takes interstitials, reward videos and app-open ads through one life cycle, with a table entry
 * for each kind. Load passes the gates, starts the network or creates the ad if need be, and calls
 * itself again after either step. Show keeps the caller's action, announces the ad through the
 * first manager's overlay and hands it to the network a second later. From then on the ad's events
 * drive the slot: they move requestStatus, answer the waiting caller and, after a close, may start
 * the next load.
 */
#include "services/second_network/FullScreenSlot.h"

#include <utility>

#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/second_network/AdsManager_Bigo.h"

namespace kerbside::secondNetwork {
namespace {

using Settings = SecondNetworkSettings;

// Longer than announcementTime: the ad is handed over one second into the three that the overlay
// is given.
constexpr Seconds overlayTime = 3s;
constexpr Seconds announcementTime = 1s;

}  // namespace

// What differs between the kinds. The settings are pointers to members, read from the manager at
// each use, so a change to a switch or threshold counts from the next call.
struct FullScreenSlot::Format {
    /// The lines of the debug log.
    struct Lines {
        // The error text is appended to loadFailed and showFailed, which is why those two end in a
        // colon.
        const char *requested, *expired, *show, *loaded, *loadFailed, *showed, *clicked, *dismissed, *showFailed;
    };

    FullScreenAd::Format format;
    EventName event;
    std::string Settings::*adUnit;
    bool Settings::*isOn;
    bool Settings::*reloadsAfterShow;
    int Settings::*memoryThreshold;
    Lines lines;
};

FullScreenSlot::FullScreenSlot(AdsManager_Bigo& manager, Kind kind) : manager(manager), kind(kind) {}

const FullScreenSlot::Format& FullScreenSlot::Info() const {
    // The entries must keep the order of Kind, whose value is the index.
    static constexpr Format formats[] = {
        {FullScreenAd::Format::Interstitial, EventName::Ad_Interstitial_Bigo, &Settings::InterstitialID,
         &Settings::isInterstitial, &Settings::isInterstitialReloadAfterShow, &Settings::NoInterstitialBelow,
         Format::Lines{"Interstitial Request Send", "Interstitial is NULL or Expired.", "Show Interstitial",
                       "Interstitial Loaded.", "Interstitial Failed to Loaded. reason :", "Interstitial Show",
                       "Interstitial Clicked", "Interstitial Closed", "Interstitial Failed to Show. reason :"}},
        {FullScreenAd::Format::Rewarded, EventName::Ad_RewardedVideo_Bigo, &Settings::RewardedID, &Settings::isRewarded,
         &Settings::isRewardedReloadAfterShow, &Settings::NoRewardedBelow,
         Format::Lines{"RewardedVideo Request Send", "RewardedVideo is NULL or Expired.", "Show Rewarded",
                       "Rewarded Video Loaded", "Rewarded Video Failed to Load, error : ", "Rewarded Video Show",
                       "Rewarded Video Clicked", "Rewarded Video Hidden", "Rewarded Video Failed to Display, error: "}},
        {FullScreenAd::Format::AppOpen, EventName::Ad_AppOpen_Bigo, &Settings::AppOpenID, &Settings::isAppOpen,
         &Settings::isAppOpenReloadAfterShow, &Settings::NoAppOpenBelow,
         Format::Lines{"AppOpen Request Send", "AppOpen is NULL or Expired", "Show AppOpen", "AppOpen loaded",
                       "AppOpen Failed to Load, error: ", "AppOpen Show", "AppOpen Clicked", "AppOpen Hidden",
                       "AppOpen Failed to Display, error: "}},
    };
    return formats[static_cast<int>(kind)];
}

bool FullScreenSlot::IsSwitchedOn() const {
    return manager.*Info().isOn || manager.isTestMode;
}

// Creates the ad without loading it. When the ad exists already, the action is not run either.
void FullScreenSlot::Initialize(const Action& afterInitilize) {
    if (!IsSwitchedOn() || ad) return;
    ad = SecondAdNetwork::Get().CreateFullScreen(manager.*Info().adUnit, Info().format,
                                                 [this](const AdEvent& event) { OnEvent(event); });
    if (afterInitilize) afterInitilize();
}

void FullScreenSlot::Load() {
    if (!manager.MayRequest(manager.*Info().memoryThreshold) || !IsSwitchedOn()) return;
    // The status is tested first because the ad may not exist yet; Loaded comes from the ad's own
    // event, so behind it the pointer is set. An ad that has expired does not count and is
    // requested again.
    const bool hasFreshAd = requestStatus == RequestStatus::Loaded && !ad->IsExpired();
    if (requestStatus == RequestStatus::Sending || hasFreshAd) return;
    // Nothing has been marked as sent at this point, so the repeated call passes the test for a
    // running request.
    if (!manager.IsInitilized()) return manager.InitilizeSDK([this] { Load(); });
    // Initialize runs the action only after setting the ad, so the second pass gets beyond this
    // line. The switch, which could stop it, was tested above.
    if (!ad) return Initialize([this] { Load(); });

    ad->Load();
    Send(ParameterValue::AdRequestSend);
    requestStatus = RequestStatus::Sending;
    manager.ShowDebugLog(Info().lines.requested);
}

void FullScreenSlot::Reload() {
    if (manager.isAutoReload && manager.*Info().reloadsAfterShow) Load();
}

// Asks the ad itself and not requestStatus, and starts nothing.
bool FullScreenSlot::IsReady() const {
    return ad && !ad->IsExpired() && ad->IsLoaded();
}

bool FullScreenSlot::IsLoaded() {
    if (manager.IsInitilized() && IsReady()) return true;
    Reload();
    return false;
}

bool FullScreenSlot::CanShow() {
    // A video that the player has asked for is shown however little memory is left.
    if (kind != Kind::Rewarded && manager.IsShortOfMemory(manager.*Info().memoryThreshold)) return false;
    if (requestStatus != RequestStatus::Loaded) return false;
    if (!ad->IsExpired()) return true;
    manager.ShowDebugLog(Info().lines.expired);
    // This request does not depend on the reload switches. An expired app-open ad is left as it is
    // until someone calls for a load.
    if (kind != Kind::AppOpen) Load();
    return false;
}

// The action is answered later by an event, or with false at once when there is nothing to show.
// onHandOver is called untested, so it must not be an empty function.
void FullScreenSlot::Show(AfterAd actionAfterAd, const Action& onHandOver) {
    if (!CanShow()) {
        onHandOver();
        if (actionAfterAd) actionAfterAd(false);
        return;
    }
    pendingAction = std::move(actionAfterAd);
    AdsManager_AdmobMediation& mainManager = *AdsManager_AdmobMediation::Instance();
    // Keeps an app-open ad from greeting the player who comes back from this one.
    mainManager.IsAppOpenCanShow = false;
    mainManager.ShowLoadingAdBG(false, overlayTime);
    // Runs after Show has returned, so onHandOver is captured by copy; a reference would dangle.
    const auto handOver = [this, onHandOver] {
        manager.ShowDebugLog(Info().lines.show);
        ad->Show();
        onHandOver();
    };
    mainManager.ActionsPerformWithDelay(handOver, announcementTime);
}

void FullScreenSlot::CheckForLostClose() {
    // OnDismissed clears isOpen, so further calls do nothing until another ad opens.
    if (isOpen) OnDismissed();
}

void FullScreenSlot::OnEvent(const AdEvent& event) {
    const Format::Lines& lines = Info().lines;
    switch (event.kind) {
        case AdEvent::Kind::Loaded:
            manager.ShowDebugLog(lines.loaded);
            requestStatus = RequestStatus::Loaded;
            return Send(ParameterValue::AdRequestSuccess);
        case AdEvent::Kind::LoadFailed:
            manager.ShowDebugLog(lines.loadFailed + event.error);
            requestStatus = RequestStatus::Failed;
            return Send(ParameterValue::AdRequestFail);
        case AdEvent::Kind::Opened:
            manager.ShowDebugLog(lines.showed);
            isOpen = true;
            if (kind != Kind::Interstitial) AdsManager_AdmobMediation::Instance()->IsAppOpenCanShow = false;
            return Send(ParameterValue::AdShow);
        case AdEvent::Kind::ShowFailed:
            manager.ShowDebugLog(lines.showFailed + event.error);
            // Leaves the Loaded state, so that CanShow refuses this ad and Load may request
            // another.
            requestStatus = RequestStatus::Failed;
            Send(ParameterValue::AdRequestFail);
            return Answer(false);
        case AdEvent::Kind::Rewarded:
            manager.ShowDebugLog("Rewarded Video, GetReward");
            // The reward answers the caller here, before the close arrives; OnDismissed therefore
            // gives no answer for this kind.
            Answer(true);
            return manager.GetReward();
        case AdEvent::Kind::Clicked: return manager.ShowDebugLog(lines.clicked);
        case AdEvent::Kind::Closed: return OnDismissed();
        default: return;
    }
}

void FullScreenSlot::OnDismissed() {
    manager.ShowDebugLog(Info().lines.dismissed);
    isOpen = false;
    // Must come before Reload: with the status still Loaded, Load could take the ad just shown for
    // a fresh one and return.
    requestStatus = RequestStatus::None;
    if (kind != Kind::Rewarded) Answer(true);
    // Only the loaded content is given up. The pointer stays set, so the next Load uses the same
    // object.
    if (kind == Kind::AppOpen) ad->Destroy();
    Reload();
    // When Reload sends a request, its AdRequestSend reaches analytics before this ad's
    // AdComplete.
    Send(ParameterValue::AdComplete);
}

void FullScreenSlot::Answer(bool wasShown) {
    // The action is taken out before it is called, so it runs at most once for a show, and one
    // that starts another show does not have its new pendingAction wiped.
    if (const AfterAd action = std::exchange(pendingAction, {})) Guarded([&] { action(wasShown); });
}

void FullScreenSlot::Send(ParameterValue value) const {
    manager.SendAnalytics(Info().event, ParameterKey::myParameter, value);
}

}  // namespace kerbside::secondNetwork
