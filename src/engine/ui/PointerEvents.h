#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

/// Reports the fingers on its object, for pedals, wheels and drag areas. It may share its object with a button.
class PointerEvents : public Control {
public:
    Event<const PointerEvent&> down;
    /// Raised in each frame in which the finger moves, wherever it has got to.
    Event<const PointerEvent&> dragged;
    Event<const PointerEvent&> up;
    /// Sinks while pressed, as a button does.
    bool showsState = false;

    Look CurrentLook() const override { return showsState ? Control::CurrentLook() : Look(); }

private:
    void OnPress(const PointerEvent& event) override { down.Raise(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Raise(event); }
    void OnRelease(const PointerEvent& event) override { up.Raise(event); }
};

}  // namespace kerbside
