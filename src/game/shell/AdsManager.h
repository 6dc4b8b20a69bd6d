#pragma once

#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "game/shell/RewardCode.h"

namespace kerbside {

/// The game's bridge to the services, alive from the splash scene on. It boots the game, changes scenes behind the
/// loading screen, passes on every ad request and sends the level events. "game/shell/Ads.h" has the common requests
/// together with their analytics context.
class AdsManager : public Singleton<AdsManager> {
public:
    enum class BannerType { SmallBannerType, LargeBannerType };
    enum class AdPosition { TopRight, TopCenter };
    enum class InterstitialType { interstitial, interstitialStatic };
    enum class BannerTypesForBannerBG { None, SmallBannerType, LargeBannerType };
    /// Told whether an ad could be shown.
    using AfterAd = std::function<void(bool)>;

    /// How long the loading bar is given for any scene after the boot.
    static constexpr Seconds sceneLoadingTime = 1.8s;

    Ref<Object> SplashScreen;
    /// Carries a `LoadingScreenAnim`.
    Ref<Object> LoadingScreen;
    /// Shown around native ads.
    Ref<Object> NativePanel;
    /// Offers to remove a banner. Its first child is moved clear of that banner.
    Ref<Object> BannerBG_Panel;
    /// Tells the player that the offer has no video just now.
    Ref<Object> NoVideoNotice;

    /// False once the player has had that banner removed for this run.
    bool smallBannerBGVisibility = true, largeBannerBGvisibility = true;
    bool smallBannerBG_CrossButtonShow = true, largeBannerBG_CrossButtonShow = true;
    /// Which banner the open offer is about.
    BannerTypesForBannerBG BannerTypeForBannerBG = BannerTypesForBannerBG::None;

    // Boot and scenes

    /// Ends the boot by loading the menu; only the first call counts.
    void SceneLoad();
    void SceneLoadWithDelay();
    /// Changes scene after half a second of scaled time, whatever becomes of the caller.
    /// A request made while another is running is dropped.
    void LoadScenee(std::string scene);
    void LoadingScreenEnable(Seconds AnimationTime = sceneLoadingTime);
    void LoadingScreenDisable();
    bool IsLoadingScreenShown() const { return LoadingScreen->IsActive(); }

    /// Pauses the audio listener while both sound and music are off.
    static void AudioListenerSetting();
    static bool IsInternetConnection();

    // Ads. Asking whether one is loaded starts a load when none is, except for the app-open ad.

    bool IsBannerLoaded(BannerType type);
    bool IsBannerShowing(BannerType type);
    void ShowBanner(BannerType type, AdPosition position, bool BG_CrossBtnHide = false);
    void HideBanner(BannerType type);
    void HideBanners();
    bool IsInterstitialLoaded(InterstitialType type);
    /// Leaves the time scale at `timeScale`, whether or not an ad was shown.
    void ShowInterstitial(InterstitialType type, float timeScale, const AfterAd& actionAfterAd = {});
    bool IsNativeLoaded(bool isFullScreenNative);
    bool IsRewardedLoaded();
    void ShowRewardedAd(RewardCode rewardCheck);
    /// Grants what the latest `ShowRewardedAd` promised. A grant that fails is logged and goes no further.
    static void GetReward();
    bool IsAppOpenAdLoaded();
    void ShowAppOpenAd(const AfterAd& actionAfterAd);

    // The offer to remove a banner

    /// For the cross beside a banner: opens the offer.
    void BannerBG_CloseButtonClick();
    void BannerBG_PanelWatchAd();
    void BannerBG_PanelClosePanel();
    /// The video's grant.
    void BannerBG_PanelAfterBannerCloseButton();

    // Analytics events for the level that the cursor names

    static void LevelStartEvents();
    static void LevelCompleteEvents();
    static void LevelFailEvents();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void SetBannerCross(bool isShown);

    Routine Initialization();
    Routine WaitForRemoteValues();
    Routine OpenWithAd();
    bool AreMenuAdsLoaded();
    Routine ChangeScene(std::string scene);
    static Routine CleanupMemory();

    RoutineHandle initRoutine;
    /// The boot has asked for the menu.
    bool isSceneLoading = false;
    bool isLoadingScene = false;
};

}  // namespace kerbside
