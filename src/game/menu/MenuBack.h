#pragma once

namespace kerbside {

class MainMenu;
enum class ScreenName;

/// The menu's way back: which panel a back click closes, and the interstitials that such clicks earn.
/// `MainMenu` owns it.
class MenuBack {
public:
    /// Opening the quit panel shows an interstitial.
    bool Exit_InterAd = true;

    explicit MenuBack(MainMenu& menu) : menu(menu) {}

    /// Closes the foremost panel; from the play panel it asks whether to quit.
    void Press();
    /// Counts a back click, and shows an interstitial once there have been enough.
    void Count();
    /// What the phone's back key does.
    void PressReachableButton() const;

private:
    void CloseFreeCoins();
    void CloseModeUnlock();
    void CloseStore();
    void CloseTimedRewards();
    void CloseAchievements();
    void CloseSettings();
    void AskToQuit();
    void CancelQuit();
    void CloseCustomization();
    void CloseGarage();
    void CloseModes();
    void CloseLevelGrid();
    void CloseDailyChallenge();
    void OfferInterstitial(ScreenName screen);

    MainMenu& menu;
    /// The last counted click asked for an interstitial.
    bool isShowAdonBackButton = false;
    /// Since the last such interstitial closed.
    int BackClickCount = 0;
};

}  // namespace kerbside
