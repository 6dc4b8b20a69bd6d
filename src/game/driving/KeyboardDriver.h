#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace kerbside {

class SteeringWheel;

/// Lets a keyboard work the controls of a panel, such as the HUD. Each key puts a finger of its own on a control, so it
/// can do only what a finger can. Every driver puts down the same fingers, so no two may be active at once.
class KeyboardDriver : public Component {
public:
    /// Where there is one, it is turned by the same keys that press the steering arrows.
    Ref<SteeringWheel> wheel;

    /// The control is held for as long as any of the keys is.
    void Hold(Object& control, std::vector<Key> keys);
    /// The control is tapped when any of the keys goes down.
    void Tap(Object& control, std::vector<Key> keys);

private:
    struct Binding {
        Ref<Object> control;
        std::vector<Key> keys;
        bool holds = false;
        bool isDown = false;
    };

    void OnUpdate() override;
    void OnDisable() override;

    static void Work(Binding& binding, int finger);
    void TurnWheel(float direction);

    std::vector<Binding> bindings;
    /// Where the finger is on the wheel's rim, in degrees clockwise from the top, while it is there.
    std::optional<float> rimAngle;
};

}  // namespace kerbside
