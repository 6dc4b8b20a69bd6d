#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// The guided first drive: forwards into one bay, backwards into another, and then through the streets to a third. The
/// scene's zones call its steps, and it ends by starting the level that the player chose in the menu.
class Tutorials : public Component {
public:
    /// The gas pedal. Its animator plays the hint.
    Ref<Object> race;
    /// The gear lever, whose second child is its button.
    Ref<Object> gearChangeBtn;
    Ref<Object> cameraChangeBtn, respawnBtn;
    /// A button of the steering switch.
    Ref<Object> steeringBtn;
    /// What comes and what goes when the steering lesson begins.
    std::vector<Ref<Object>> steeringObjects, nonSteeringObjects;
    Ref<Object> FirstParkingPose, SecondParkingPose;
    /// Covers the controls while the bus waits for the gear to be changed.
    Ref<Object> tutorialPanel;
    /// The hands on the gear lever and on the steering.
    Ref<Object> reverseHandTut, steeringTut;
    Ref<Object> tutorialComplete;

    static bool IsPlaying();

    // The steps, in the order in which the player comes to them.
    void TurnReverseTutorialOn();
    void TurnSteeringStuffOn();
    void TurnOnSteeringTut() { steeringTut->SetActive(true); }
    void TutorialComplete();
    void TutorialNext();

private:
    using Step = void (Tutorials::*)();

    void OnStart() override;

    /// Holds the bus under the hint panel until the gear lever is next tapped, and then takes `step`.
    void WaitForGear(Step step);
    void GearChanged();
    void DriveOn();
    void DriveOnWithSteering();
    void VehicleParkedTutorial();

    Step afterGearChange = nullptr;
    bool isShowAdsOnComplete = false;
};

}  // namespace kerbside
