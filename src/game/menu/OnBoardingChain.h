#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/menu/MenuSwitches.h"

namespace kerbside {

class AgePanel;
class Image;
class MainMenu;

/// The panels that greet the player once a launch, before the play panel. It sits beside `MainMenu`, whose remote
/// switches choose the steps. A step that shows a panel ends there, and leaving that panel calls the next.
class OnBoardingChain : public Component {
public:
    Ref<MainMenu> menu;
    Ref<AgePanel> GetAge_Onbording;
    /// Presents the bus that is lent for one ride.
    Ref<Object> TryOncePanel;
    Ref<Image> TryOnceImage;
    /// The pictures, by bus.
    std::vector<TexturePtr> TryOnceBus;

    /// Starts with the name and age.
    void OnBordingPanels();
    /// That panel's continue button.
    void AfterAgeGetFunctionlity();

    // A new player's steps, in order.
    void FreeSpinPanel_OnbordingPanel();
    void OnBording_TimeRewarded();
    void DecalPanelShow();
    void OnBording_Ads();

    // A returning player's.
    void NewBusPanelOnReSession_2();
    void AchievementPanel_ReSessionPanel();
    void DecalPanelShow_Ression();
    void ReSessionAds();

    /// Goes on from the decal panel, which is the last for both.
    void DecalPanelClose();
    void AdsAfterOnBording();
    /// Goes on if the panel that the way back has just closed is one of the chain's.
    void AfterBack(const Object& closed);

private:
    void AfterAgeStep();
    void ShowStep(Object& panel, const std::string& event);
    void LendBus(int bus) const;
    void Finish(FlowInterAds_Class::Kind interstitial);

    /// How many panels have been shown.
    int OnBoarding_ClickCounter = 0;
    /// A new player's decal step is still to come.
    bool isOnbordingContinue = false;
};

}  // namespace kerbside
