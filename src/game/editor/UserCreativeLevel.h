#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/editor/RoadGrid.h"
#include "game/level/PlayOrder.h"

namespace kerbside {

/// The controller of the two scenes in which a level is built, on the editor's canvas. It leads the player one way
/// through the four tabs, points the way on a first visit, and in the end hands over to the drive.
class UserCreativeLevel : public Component {
public:
    enum Tab { endsTab, propsTab, weatherTab, roadsTab, tabCount };

    static inline Ref<UserCreativeLevel> instance;

    /// Its children are each tab's chosen look, and then each tab's button.
    Ref<Object> ItemButtons;
    /// Each holds the buttons of a tab, and is the first child of that tab's panel.
    Ref<Object> StartingsPanel, PropsPanel, WeatherPanel, RoadsPanel;
    /// Shown throughout a first visit, as is the hand whenever there is something to tap.
    Ref<Object> tutorial, Hand;
    Ref<Object> LevelGenerateCamera;
    /// What the drive needs, switched off until then.
    Ref<Object> MainCamera, GameManager, LevelManager, CreativeLevelManager;
    AudioClipPtr userCreativeSound;

    Ref<Object> BusSpawnPoint, BusParkingPoint;
    Ref<Object> CurrentPanel;

    void PanelSelect(int index);
    /// Locks every other button of the current panel.
    void SetOnlyOneInteractable(int index);
    /// Moves the grid on by a road button's piece, and offers the buttons that may follow.
    void RoadPatchAvailable(int index);
    void Play();
    /// Throws the road away and begins again.
    void Reset();

    // These do nothing after the first visit.
    void PointAt(Object& control);
    void GuideToNextPiece();
    void HideHand();

private:
    int Order() const override { return playOrder::editor; }
    void OnCreate() override;
    void OnStart() override;

    void Offer(RoadGrid::Buttons buttons);
    void SetActiveHand() { Hand->SetActive(true); }
};

}  // namespace kerbside
