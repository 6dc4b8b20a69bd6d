/*
 * Opens a full-screen creative over the stopped game and puts the game back when it closes. Show
 * freezes time and sound at once, but the screen's object is switched on only after the ads
 * manager's delay. Close hides it, releases the game, grants a reward where one is due and then
 * tells the caller.
 */
#include "services/cross_promotion/CreativeScreen.h"

#include "engine/audio/Audio.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {
namespace {

using AdManager = AdsManager_AdmobMediation;

constexpr Seconds overlayTimer = 3s;

}  // namespace

Object& CreativeScreen::ScreenObject() const {
    return handler.Owner().Child(objectName);
}

void CreativeScreen::Show(const CreativeKind& kind, float timeScaleAfterAd, AfterAd actionAfterAd) {
    if (handler.ShelfOf(kind).downloaded.empty()) {
        Time::SetScale(timeScaleAfterAd);
        if (actionAfterAd) actionAfterAd(false);
        return;
    }
    // Found first, so that a missing piece cannot leave the game frozen.
    const Ref<Object> screen = ScreenObject();
    AdManager& ads = *AdManager::Instance();

    isOpen = true;
    isRewarded = kind == CreativeKind::Of(UTM_Video_Type::rewardedvideo);
    closeAction = std::move(actionAfterAd);
    FreezeGame(timeScaleAfterAd);
    handler.ShowDebugLog(kind.isVideo ? "Video Show" : "Interstitial Show");

    ads.IsAppOpenCanShow = false;
    ads.ShowLoadingAdBG(false, overlayTimer);
    // Reads isOpen when the delay ends, not when it starts, so a screen closed in the meantime
    // stays hidden.
    const auto reveal = [this, screen, &ads] {
        screen->SetActive(isOpen);
        ads.HideLoadingAdBG();
    };
    ads.ActionsPerformWithDelay(reveal, ads.loadingAdTimeDelay);
}

void CreativeScreen::Close(bool wasShown) {
    // Clearing the flag here means that a second Close gives neither a second reward nor a second
    // callback.
    if (!std::exchange(isOpen, false)) return;
    ScreenObject().SetActive(false);
    ReleaseGame();
    if (wasShown && isRewarded) handler.GetReward();
    // The action is taken out of the member before it runs, so it may call Show again without its
    // new action being lost. The game has been released by then, so a new show finds it running.
    if (const AfterAd action = std::exchange(closeAction, {})) action(wasShown);
}

void CreativeScreen::FreezeGame(float timeScaleAfterAd) {
    // A second show must not take the first one's silence for the game's own.
    if (!std::exchange(AdManager::isUTMShowingFullScreenAd, true)) {
        game.lastAudioListenerState = Audio::IsListenerPaused();
    }
    Audio::SetListenerPaused(true);
    // This is the scale the caller wants afterwards, not the current one, and the latest show
    // decides it.
    game.lastTimeScale = timeScaleAfterAd;
    Time::SetScale(0);
}

void CreativeScreen::ReleaseGame() {
    Audio::SetListenerPaused(game.lastAudioListenerState);
    Time::SetScale(game.lastTimeScale);
    AdManager::isUTMShowingFullScreenAd = false;

    AdManager& ads = *AdManager::Instance();
    ads.AfterLoadingBGBannerToShow();
    ads.lastTimeScale = game.lastTimeScale;
    ads.IsAppOpenCanShow = true;
}

}  // namespace kerbside::UTM
