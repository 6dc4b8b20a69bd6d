#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace kerbside {

/// What one finger is doing to a control. Positions are in pixels from the bottom-left corner.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 movement{0};
    Vec2 pressPosition{0};
};

/// Takes the touches in its object's rectangle. A finger stays with the controls of the object that it went down on,
/// and each press is followed by exactly one release, even if the control is switched off in between.
class Control : public Component {
public:
    /// How the control's object and those below it are drawn for the moment.
    struct Look {
        float scale = 1;
        Color tint;
        /// From 0 to 1.
        float greyness = 0;
    };

    /// When off, the control ignores fingers but still keeps them from what lies beneath.
    bool interactable = true;

    bool IsPressed() const { return fingersDown > 0; }
    virtual Look CurrentLook() const;

private:
    friend class TouchDispatcher;

    virtual void OnPress(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    /// After the release, if the finger was lifted over the control.
    virtual void OnClick() {}
    /// When true, a scroll list around the control leaves the finger to it.
    virtual bool KeepsDrag() const { return false; }

    int fingersDown = 0;
};

}  // namespace kerbside
