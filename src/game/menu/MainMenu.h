#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/menu/MenuBack.h"
#include "game/menu/MenuSwitches.h"
#include "game/menu/Modes.h"
#include "game/menu/Paint.h"
#include "game/shell/RewardCode.h"

namespace kerbside {

class Button;
class DailyChallenge;
class LevelSelection;
class OnBoardingChain;
class Text;

/// The controller of the menu scene. Its statics are the level cursor, which carries the player's choices into a level
/// and back.
class MainMenu : public Component {
public:
    /// What a free-coins video pays, outside the free-coins pop-up.
    static constexpr int coinsForVideo = 400;
    /// What that pop-up's box holds, and what its video adds.
    static constexpr int coinsInGiftBox = 150;

    static inline Ref<MainMenu> instance;

    // Where the menu opens when a level hands back to it.
    static inline bool isModeSelectionPanel = false;
    static inline bool isGarageSelectionPanel = false;
    /// True until the menu has been entered once in this run.
    static inline bool isSplashToMainMenu = true;

    // How many items of each kind the player owns.
    static inline int endsCount = 0, weatherCount = 0, propsCount = 0;
    static inline int steeringCount = 0, paintCount = 0, TyreCount = 0, personalizeCount = 0;
    static inline int hornCount = 0, curtainCount = 0, flagCount = 0;

    // Counted from 1. Code that serves every mode goes through `CurrentMode()`.
    static inline int Current_Level_Easy = 1, Current_Level_Hard = 0;
    static inline int Current_Level_Traffic = 1, Current_Level_OffRoad = 1;
    /// The bus shown in the garage, and then driven.
    static inline int busNum = 0;
    /// What the reward video being shown is for.
    static inline RewardCode rewardCheck = RewardCode::FreeCoins;
    static inline int UnlockedBuses = 0;
    static inline int TotalLevels_EasyMode = 0, TotalLevels_HardMode = 0;
    static inline int TotalLevels_OffRoadMode = 0, TotalLevels_TrafficMode = 0;
    static inline Modes mode = Modes::easy;

    // The panels. One that is left empty counts as not showing.
    Ref<Object> playPanel, garagePanel, modesPanel, dailyChallengePanel, quitPanel, settingsPanel;
    Ref<Object> customizationPanel, timedRewardsPanel, achievementsPanel, storePanel;
    Ref<Object> notEnoughCoinsPanel, UnlockModePopUp, UnlockAllFlagsPopUp;
    /// The free-coins pop-up.
    Ref<Object> VideoReward;
    /// The prize wheel, and the offer of decals. The onboarding opens both.
    Ref<Object> FreeSpinPanel_Onbording, Decal_Onbording;
    /// Offers the tutorial before the very first level.
    Ref<Object> tutorialPanel;

    Ref<Object> TopBar, backBtn, exitBtn, ExitBtn_Ad;
    Ref<Text> cash;
    /// The hand that shows a new player where to begin.
    Ref<Object> onBoardingObj;
    /// The scenery around the bus.
    Ref<Object> environment;
    Ref<Object> camera;
    Ref<LevelSelection> levelSelection;
    Ref<DailyChallenge> dailyChallenge;
    /// Runs once a launch, when the menu is first entered.
    Ref<OnBoardingChain> onBoardingChain;
    /// The phone's back key presses the first of these that a finger could reach.
    std::vector<Ref<Button>> backKeyButtons;
    AudioClipPtr mainMenuMusic;
    /// By paint number.
    std::vector<Paint> paint;
    /// For testing: opens every mode, level and bus.
    bool UnlockAllLevels = false;

    FlowInterAds_Class FlowInterAd_Object;
    OnbordingPanel_Class OnbordingPanel_Object;
    /// The next back click does not count towards an interstitial.
    bool BackClickCounterAdDisable = false;
    /// A reward video has just opened a mode, so its level starts without a second ad.
    bool ModeUnlockViaRewarded = false;
    bool isAcheivementPanelClickonMainMenu = false;
    // The panel was opened by the onboarding.
    bool isAchievementPanelEnableDuringTutorial = false;
    bool isTimeRewardsPanelShowDuringOnBoarding = false;
    bool isSpinnerPanelEnableDuringOnBoarding = false;

    /// Stores the coin balance and shows it.
    void UpdateCash(int cashAmount);
    /// Changes the stored balance by an amount, which may be negative.
    void AddCash(int amount);
    static void CustomizationCount();
    /// How many of the keys `prefix`0 up to `prefix`(count - 1) hold 1.
    static int CountPrefsWithPrefix(std::string_view prefix, int count);

    /// The play button.
    void GarageBtn();
    void CustomizationBtn();
    void TimedRewardsBtn();
    void AchievementsBtn();
    void StoreBtn();
    void SettingsBtn();
    void NewBtn();
    void DailychallengeLevel();
    void TutorialBtn();
    /// Quits the game.
    void Yes();
    void Back() { back.Press(); }
    void BackClickCounter() { back.Count(); }
    /// Shows or hides the play panel together with the top bar and the scenery.
    void ShowFrontPage(bool showing);
    /// Shows the exit button in place of the back button, or the other way round.
    void OfferExit(bool exit);

    void WatchVideoForFlags();
    void WatchVideoToUnlockDailyChallenge();
    void WatchVideoToUnlockMode();
    /// Closes the free-coins pop-up and pays for its video.
    void TurnOffVideoReward();
    void Hidebanner();
    void Showbanner();
    void SkyboxRotate();
    /// Starts or stops the menu's music, as the stored setting says.
    void ApplyMusicSetting();

    /// Starts the level that the cursor names, after offering the tutorial if it is the player's first.
    void StartLevel();
    /// Raises the loading screen, and goes on after any interstitial.
    void GameStart();
    /// Loads the level's scene.
    void AfterAds();

private:
    /// After the performance tier and before the garage, which shows the bus chosen here.
    int Order() const override { return -50; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ReadRemoteSwitches();
    void ApplyTier();
    void StartMusic();
    void OpenFirstPanel();
    void OpenGarage();
    /// Takes the shown bus out of the garage, to travel to the next scene.
    void HandOverBus();

    MenuBack back{*this};
};

}  // namespace kerbside
