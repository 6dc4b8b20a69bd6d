#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

/// A control that is clicked by lifting a finger over it. It sinks while pressed and greys while not interactable.
class Button : public Control {
public:
    /// Assign `{}` to drop every listener.
    Event<> clicked;
    /// When off, the button looks the same whatever its state.
    bool showsState = true;

    Look CurrentLook() const override { return showsState ? Control::CurrentLook() : Look(); }

private:
    void OnClick() override { clicked.Raise(); }
};

}  // namespace kerbside
