/*
 * Carries a show request through its checks, the overlay's wait, the network's ad and the answer
 * to the caller. Each kind's entry point ends either in a refusal through Tell or in Begin, after
 * which HandOver looks the ad up, notes it in lastAdStatus and shows it. The caller's action waits
 * in pendingActions until a reward, a close, a failure or CheckAndCallAdStatus takes it out.
 * Delayed steps that clear up carry the overlay's show number, so that they leave a later show
 * alone.
 */
#include "services/ads/full_screen/FullScreenShows.h"

#include "services/ads/AdParts.h"

namespace kerbside::mediation {
namespace {

/// From a close or a failure to the caller's answer.
constexpr Seconds answerDelay = 0.2s;
/// From the network's reward to the caller's answer, and from there to the game's grant.
constexpr Seconds rewardDelay = 0.1s;
constexpr Seconds grantDelay = 0.2s;
constexpr Seconds lostClosePatience = 0.5s;

constexpr std::string_view noAdReason = "No Any Ad Available.";

}  // namespace

void FullScreenShows::ShowInterstitial(AdvertisementType type, float afterAdTimeScale, ShowRequest request) {
    const std::string_view name = KindOf(type).requestName;
    const bool canShow = ShowGate(name)
                             .Online("No Internet")
                             .Memory(manager.NoAnyInterstitialBelow, "Low Memory")
                             .Allowed(FormatOf(type), "RemoteConfig Not Allowed.") &&
                         RequestGate(manager, name, "Available").Require(ChooseAd(type, request), noAdReason);
    // The scale is set before the verdict is acted on, so a refused request changes it too.
    Time::SetScale(afterAdTimeScale);
    if (!canShow) return Tell(request.actionAfterAd, false);
    Begin(type, request);
}

void FullScreenShows::ShowRewardedAd(AdvertisementType type, ShowRequest request) {
    // The last test looks for the record itself, so a request without one is refused before the
    // overlay goes up.
    if (!ShowGate(KindOf(type).requestName)
             .Online("No Internet")
             .Memory(manager.NoAnyRewardedBelow, "Low Memory")
             .Ask([&] { return parts.fullScreenLoads.IsLoaded(type, false, true, {}); }, noAdReason)
             .Allowed(FormatOf(type), "RemoteConfig Not Allowed.")
             .Ask([&] { return ChooseAd(type, request); }, noAdReason) ||
        !FindToShow(type, request.specificID)) {
        return Tell(request.actionAfterAd, false);
    }
    Begin(type, request);
}

void FullScreenShows::ShowAppOpenAd(ShowRequest request) {
    constexpr AdvertisementType type = AdvertisementType::AppOpen;
    if (!ShowGate(KindOf(type).requestName)
             .Online()
             .Memory(manager.NoAppOpenBelow, "Low Memory")
             .Ask([&] { return manager.IsAppOpenAdLoaded(); }, noAdReason)
             .Allowed(FormatOf(type), "RemoteConfig not Allowed.")
             .Ask([&] { return ChooseAd(type, request); }, noAdReason)) {
        return Tell(request.actionAfterAd, false);
    }
    Begin(type, request);
}

bool FullScreenShows::ChooseAd(AdvertisementType type, ShowRequest& request) {
    const auto isLoaded = [&] { return parts.fullScreenLoads.IsLoaded(type, false, true, request.specificID); };
    if (!request.specificID.empty() && isLoaded()) return true;
    // isLoaded reads the request by reference, so after the clear it asks without an identifier.
    // The cleared request is also what HandOver receives, so its search follows the same choice.
    request.specificID.clear();
    return isLoaded();
}

void FullScreenShows::Begin(AdvertisementType type, const ShowRequest& request) {
    if (type != AdvertisementType::AppOpen) manager.IsAppOpenCanShow = false;
    parts.overlay.Announce(request, [=, this] { HandOver(type, request); });
}

void FullScreenShows::HandOver(AdvertisementType type, const ShowRequest& request) {
    // The record is looked up afresh, because one that was there before the overlay's wait may
    // have been removed during it.
    AdvertisementGeneric* record = FindToShow(type, request.specificID);
    if (!record) {
        TidyUp(parts.overlay.ShowNumber());
        return Tell(request.actionAfterAd, false);
    }
    const AdvertisementType family = KindOf(type).family.main;
    // With the flag clear, the return from an app-open ad takes the overlay down at once.
    if (family == AdvertisementType::AppOpen) manager.IsAdmobShowingFullScreenAd = false;
    Trace("Show {}{}{}", EnumName(record->AdType),
          family == AdvertisementType::Interstitial ? "\nID: " : ".\nID :", record->ID);
    // This comes before Show, so that the ad's events find the action in place. The record's own
    // kind is passed, since a back-fill may have supplied another kind than was asked for, and the
    // events name the record's kind.
    SetLastAdStatus(record->ID, record->AdType, request.actionAfterAd);
    record->Ad->Show();
}

void FullScreenShows::SetLastAdStatus(const std::string& id, AdvertisementType type, AfterAd adCloseAction) {
    pendingActions[KindOf(type).family.main] = std::move(adCloseAction);
    lastAdStatus = {id, type};
    // A check still waiting from an earlier show would otherwise read the new ad's status and end
    // that show.
    recovery.Stop();
}

AdvertisementGeneric* FullScreenShows::FindToShow(AdvertisementType type, const std::string& specificID) {
    AdvertisementGeneric* record = parts.fullScreenRecords.Find(type, specificID);
    const auto backFill = FullScreenLoads::BackFillFor(type);
    if (!record && backFill) record = parts.fullScreenRecords.Find(*backFill, specificID);
    if (!record) Trace("No {} Shown.\nReason: Routemark Provided ID's Not Loaded.", EnumName(type));
    return record;
}

AfterAd FullScreenShows::TakeAction(AdvertisementType type) {
    // Taking the action leaves an empty one behind, so a second event for the same show answers
    // nobody.
    return std::exchange(pendingActions[KindOf(type).family.main], {});
}

void FullScreenShows::OnRewarded() {
    // The action is taken at once, not when the delay ends. The caller is told 0.1 s after the
    // reward, and the grant follows at about 0.3 s, because GetReward starts its own 0.2 s wait.
    After(rewardDelay, [this, action = TakeAction(AdvertisementType::Rewarded)] {
        GetReward(true);
        Tell(action, true);
    });
}

void FullScreenShows::GetReward(bool AdCompleted) {
    After(grantDelay, [this, AdCompleted, showNumber = parts.overlay.ShowNumber()] {
        manager.GetRewardCustomCode();
        Trace("GetReward({})", BoolText(AdCompleted));
        if (showNumber == parts.overlay.ShowNumber()) manager.IsAdmobShowingFullScreenAd = false;
    });
}

void FullScreenShows::OnClosed(AdvertisementType type) {
    // This makes IsAwaitingClose false at once, so WatchForLostClose starts no check for an ad
    // that has closed.
    ResetAdStatus();
    // A reward video's caller is answered by the reward alone.
    const AfterAd action = KindOf(type).family.HasReward() ? AfterAd() : TakeAction(type);
    After(answerDelay, [this, action, showNumber = parts.overlay.ShowNumber()] {
        TidyUp(showNumber);
        Tell(action, true);
    });
}

void FullScreenShows::OnShowFailed(AdvertisementType type) {
    ResetAdStatus();
    // The ad never suspended the game, so there is no time scale to put back.
    Queue([this, action = TakeAction(type), showNumber = parts.overlay.ShowNumber()] {
        TidyUp(showNumber);
        After(answerDelay, [action] { Tell(action, false); });
    });
}

void FullScreenShows::TidyUp(int showNumber) {
    // An outdated number or an open native page leaves both the flag and the overlay as they are.
    if (showNumber != parts.overlay.ShowNumber() || parts.nativePage.IsOpen()) return;
    manager.IsAdmobShowingFullScreenAd = false;
    if (parts.overlay.IsUp()) parts.overlay.Dismiss();
}

void FullScreenShows::WatchForLostClose() {
    recovery.Stop();
    if (IsAwaitingClose() && manager.isCheckAdLastStatusToCallAction) recovery = manager.Run(CheckAndCallAdStatus());
}

Routine FullScreenShows::CheckAndCallAdStatus() {
    // The number is read before the wait, so that an overlay raised meanwhile makes TidyUp do
    // nothing.
    const int showNumber = parts.overlay.ShowNumber();
    co_await WaitReal(lostClosePatience);
    // This is a copy, because ResetAdStatus clears the original before the last steps use it.
    const LastAdStatus last = lastAdStatus;
    const std::string_view name = EnumName(last.adType);
    Trace("CheckAndCallAdStatus Trigger.\nReason : {} Close Handler fail to Invoked.", name);
    // A close or failure that arrived within the half second has cleared the status, and the show
    // has ended in the ordinary way.
    if (!IsAwaitingClose()) co_return;
    if (!parts.fullScreenRecords.Remove(last.adID)) {
        Trace("CheckAndCallAdStatus Do Nothing.\nReason\nAdType :{}\nID :{}\nNot Contain in Available Container", name,
              last.adID);
        co_return;
    }
    ResetAdStatus();
    TidyUp(showNumber);
    // A reward video whose caller is still waiting was left before its reward.
    Attempt("CheckAndCallAdStatus", [&] { Tell(TakeAction(last.adType), !KindOf(last.adType).family.HasReward()); });
    Trace("CheckAndCallAdStatus Invoked & Clear Container.\nAdType :{}\nID :{}", name, last.adID);
}

}  // namespace kerbside::mediation
