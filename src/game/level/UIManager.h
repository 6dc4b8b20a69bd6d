#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/level/PlayOrder.h"

namespace kerbside {

class Text;

/// The in-play interface around the HUD: coins, lives, the crash effects, the way of steering and the back key.
/// It sits on the canvas that holds them.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    /// Hits that cost a life, since the start or the last fail.
    int HitCounter = 0;
    int HitCounterForEasyMode = 0;
    /// The camera angle that the player has chosen.
    int CameraIndex = 0;
    /// A finger is on the area that turns the camera.
    bool isTouch = false;
    bool isEngineStarted = false;
    /// The engine was started by the gas pedal instead of its button.
    bool IsRace = false;
    bool IsSeatBelted = false;

    Ref<Object> HUDPanel;
    /// The flash that follows a hit.
    Ref<Object> red;
    Ref<Object> crashImg;
    std::vector<Ref<Object>> Life;
    /// Carries the `Cinematics`.
    Ref<Object> cinematics;
    Ref<Object> respawnBtn;
    Ref<Object> rearViewCamUI;
    Ref<Text> textCoins;
    /// Plays from the start whenever it is switched on.
    Ref<Object> coinsEffect;
    /// A flying coin text, switched off.
    Template coinsMove;
    /// The badges that mark a button as leading to an ad. The first is the pause button's.
    std::vector<Ref<Object>> AdTags;

    /// Its three children are the marks of the speed presets.
    Ref<Object> speedChangeBtn;
    /// The buttons that switch to the wheel and to the arrows. They share a parent.
    Ref<Object> steeringcontrl_button, buttonscontrol_btn;
    Ref<Object> GasTransform, BreakTransform, SteeringTransform, ArrowLeftTransform, ArrowRightTransform;
    Ref<Object> gearLever, hornMount;

    void UpdateCash();
    /// Sends a text flying from a point of the screen to the coin counter.
    void TurnOnCoins(Vec2 position, std::string txtContent, Color textColor, float speed = 0.5f);
    void RestoreLives();
    /// Finds the HUD.
    void Delaycamactive();
    void ReSpawn();
    void Back();

    void StartUpControl();
    /// 1 for the wheel, 0 for the arrows.
    void control_change(int steering);
    /// Puts the steering on one side of the screen and the pedals on the other.
    void LayOutControls(bool steeringOnLeft);
    /// Steps to the next camera angle.
    void CameraAngle();
    void TutorialUIOff();

private:
    int Order() const override { return playOrder::ui; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { CancelScheduled(); }

    void ShowSteering();
    void DisableKinematic();
};

}  // namespace kerbside
