#pragma once

#include "game/shell/AdsManager.h"
#include "services/analytics/AdRevenueAnalytics.h"

/// The game's usual ad requests, each together with the context that its revenue is reported under.
namespace kerbside::ads {

using kerbside::AdType;
using kerbside::ButtonName;
using kerbside::ScreenName;
using AdPosition = AdsManager::AdPosition;
using InterstitialType = AdsManager::InterstitialType;

/// Records the screen on which the next ad of that type is seen.
void SetContext(AdType type, ScreenName screen);
/// Records that the small banner, which stays up, is now over another screen.
void EnterScreen(ScreenName screen);
/// Records `MainMenu::mode` as the mode being played.
void SetModeContext();
void SetLevelContext(int level);
void ResetModeAndLevel();

void ShowSmallBanner(ScreenName screen, AdPosition position = AdPosition::TopCenter, bool hideCross = false);
/// At the top right.
void ShowLargeBanner(ScreenName screen, bool hideCross = false);
/// Shows it again in the context that it had. Safe while the game shuts down.
void RestoreLargeBanner();
void HideBanners();
/// For when the game itself sends the player away: coming back then shows no app-open ad.
void SkipNextAppOpenAd();
/// The overlay that goes before a full-screen ad is up.
bool IsAdAnnounced();

/// Asks for the ordinary interstitial without checking for one. The time scale ends at `timeScale` either way.
void ShowInterstitial(ScreenName screen, float timeScale, const AdsManager::AfterAd& afterAd = {});
/// Shows an interstitial of that type only if one is loaded, leaving the time scale at 1; says whether it did.
bool OfferInterstitial(InterstitialType type, ScreenName screen, const AdsManager::AfterAd& afterAd = {});
/// Shows a reward video only if one is loaded; says whether it did.
bool OfferRewardVideo(RewardCode reward, ScreenName screen, ButtonName button);
/// The same, for the few offers that record no context.
bool OfferRewardVideo(RewardCode reward);

}  // namespace kerbside::ads
