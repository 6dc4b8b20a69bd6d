/*
 * Turns the game's ad requests into calls on the ads manager and its mediation. Functions that
 * take a screen record the revenue context first, so it is in place when the ad appears. The Offer
 * functions then check that an ad is loaded and report the outcome, while the Show functions go
 * straight to the request.
 */
#include "game/shell/Ads.h"

#include "game/menu/MainMenu.h"
#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside::ads {

void SetContext(AdType type, ScreenName screen) {
    AdRevenueAnalytics::SetData(type, screen);
}

void EnterScreen(ScreenName screen) {
    SetContext(AdType::SmallBanner, screen);
}

void SetModeContext() {
    // The two enumerations list the modes in the same order.
    AdRevenueAnalytics::SetData(static_cast<ModeName>(MainMenu::mode));
}

void SetLevelContext(int level) {
    AdRevenueAnalytics::SetData(level);
}

void ResetModeAndLevel() {
    AdRevenueAnalytics::ResetData_ModeAndLevels();
}

void ShowSmallBanner(ScreenName screen, AdPosition position, bool hideCross) {
    EnterScreen(screen);
    AdsManager::Instance()->ShowBanner(AdsManager::BannerType::SmallBannerType, position, hideCross);
}

void ShowLargeBanner(ScreenName screen, bool hideCross) {
    SetContext(AdType::LargeBanner, screen);
    AdsManager::Instance()->ShowBanner(AdsManager::BannerType::LargeBannerType, AdPosition::TopRight, hideCross);
}

void RestoreLargeBanner() {
    const Ref<AdsManager> bridge = AdsManager::Instance();
    // The mediation is checked too, because `ShowBanner` reaches for it without a check of its
    // own.
    if (!bridge || !AdsManager_AdmobMediation::Instance()) return;
    bridge->ShowBanner(AdsManager::BannerType::LargeBannerType, AdPosition::TopRight);
}

void HideBanners() {
    AdsManager::Instance()->HideBanners();
}

void SkipNextAppOpenAd() {
    if (const auto manager = AdsManager_AdmobMediation::Instance()) manager->IsAppOpenCanShow = false;
}

bool IsAdAnnounced() {
    return AdsManager_AdmobMediation::Instance()->LoadingAdBG()->IsActive();
}

void ShowInterstitial(ScreenName screen, float timeScale, const AdsManager::AfterAd& afterAd) {
    SetContext(AdType::Interstitial, screen);
    // With nothing loaded, the manager still calls `afterAd` with false and sets the time scale.
    AdsManager::Instance()->ShowInterstitial(InterstitialType::interstitial, timeScale, afterAd);
}

bool OfferInterstitial(InterstitialType type, ScreenName screen, const AdsManager::AfterAd& afterAd) {
    SetContext(AdType::Interstitial, screen);
    // On false, `afterAd` is not called, so the caller must carry on by itself. The context has
    // been recorded all the same.
    if (!AdsManager::Instance()->IsInterstitialLoaded(type)) return false;
    AdsManager::Instance()->ShowInterstitial(type, 1, afterAd);
    return true;
}

bool OfferRewardVideo(RewardCode reward, ScreenName screen, ButtonName button) {
    AdRevenueAnalytics::SetData(AdType::Rewarded, screen, button);
    return OfferRewardVideo(reward);
}

bool OfferRewardVideo(RewardCode reward) {
    // No context is set here, so the one recorded last stays in force.
    if (!AdsManager::Instance()->IsRewardedLoaded()) return false;
    AdsManager::Instance()->ShowRewardedAd(reward);
    return true;
}

}  // namespace kerbside::ads
