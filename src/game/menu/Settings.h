#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The menu's settings panel: sound, music, the way of steering and the hand that steers.
class Settings : public Component {
public:
    /// The steering control is on the left of the screen.
    static inline bool isLeft = true;
    /// The HUD shows the frame rate.
    static inline bool IsCounterOn = false;

    // The looks that show each setting.
    Ref<Object> soundOn, musicOn;
    Ref<Object> steering, arrows;
    Ref<Object> leftOriented, rightOriented;

    /// Reads `isLeft` from the stored settings.
    static void LoadSide();

    void sound();
    void music();
    /// Swaps between the steering wheel and the arrow buttons.
    void Controller();
    /// Non-zero for the left.
    void SideSelect(int Left);
    void Feedback_Event();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Change(std::string_view setting, bool on);
    void ShowSettings();
};

}  // namespace kerbside
