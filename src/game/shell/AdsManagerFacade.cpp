// The game's ad requests. With no ad network behind them, each answers as it does when no ad is loaded.

#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"

namespace kerbside {

bool AdsManager::IsBannerLoaded(BannerType) {
    return false;
}

bool AdsManager::IsBannerShowing(BannerType) {
    return false;
}

void AdsManager::ShowBanner(BannerType, AdPosition, bool) {}

void AdsManager::HideBanner(BannerType) {}

void AdsManager::HideBanners() {}

bool AdsManager::IsInterstitialLoaded(InterstitialType) {
    return false;
}

void AdsManager::ShowInterstitial(InterstitialType, float timeScale, const AfterAd& actionAfterAd) {
    if (actionAfterAd) actionAfterAd(false);
    Time::SetScale(timeScale);
}

bool AdsManager::IsNativeLoaded(bool) {
    return false;
}

bool AdsManager::IsRewardedLoaded() {
    return false;
}

void AdsManager::ShowRewardedAd(RewardCode rewardCheck) {
    MainMenu::rewardCheck = rewardCheck;
}

bool AdsManager::IsAppOpenAdLoaded() {
    return false;
}

void AdsManager::ShowAppOpenAd(const AfterAd& actionAfterAd) {
    if (actionAfterAd) actionAfterAd(false);
}

}  // namespace kerbside
