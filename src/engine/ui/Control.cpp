/*
 * Chooses a control's momentary look from its state.
 */
#include "engine/ui/Control.h"

namespace kerbside {
namespace {

constexpr Control::Look pressedLook{.scale = 0.94f, .tint{0.86f, 0.86f, 0.86f, 1}};
constexpr Control::Look disabledLook{.tint{0.72f, 0.78f, 0.92f, 1}, .greyness = 1};

}  // namespace

Control::Look Control::CurrentLook() const {
    // Tested first, so a control switched off under a finger looks disabled, not pressed.
    if (!interactable) return disabledLook;
    return IsPressed() ? pressedLook : Look();
}

}  // namespace kerbside
