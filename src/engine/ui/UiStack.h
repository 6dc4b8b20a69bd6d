#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/UiFrame.h"

namespace kerbside {

class Canvas;
class Graphic;

/// Everything on the canvases, laid out and in drawing order. It is a snapshot: no game code may run while it is used.
class UiStack {
public:
    struct Element {
        Object* object = nullptr;
        /// Null for a bare control.
        Graphic* graphic = nullptr;
        UiFrame frame;
        /// In pixels.
        Rect clip;
        /// What the controls and groups at and above it do to its drawing; it shrinks towards `lookCenter`.
        Control::Look look;
        Vec2 lookCenter{0};
        bool takesTouch = false;
        /// Its canvas's sort order, and then that canvas's place among all.
        std::pair<int, int> layer;
    };

    explicit UiStack(const std::vector<Ref<Canvas>>& canvases);

    /// Bottom-most first.
    const std::vector<Element>& Elements() const { return elements; }
    /// The index of the topmost element that hides the whole screen, if one does.
    std::optional<std::size_t> ScreenCover() const;
    /// The topmost object that takes a touch there.
    Ref<Object> ObjectAt(Vec2 pixels) const;
    /// The object whose controls get a touch there: that one, or its nearest ancestor with an enabled control.
    Ref<Object> ControlAt(Vec2 pixels) const;

private:
    /// `state` comes as the parent left it, with `takesTouch` saying whether the groups above allow it.
    void Add(Object& object, Element state, bool isOutermost);

    std::vector<Element> elements;
    int canvasCount = 0;
};

/// The object's own enabled controls.
std::vector<Ref<Control>> ControlsOf(const Object& object);

}  // namespace kerbside
