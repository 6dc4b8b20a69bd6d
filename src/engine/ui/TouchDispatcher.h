#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace kerbside {

class Canvas;

/// Follows each finger from the control that it went down on until it is lifted. The interface owns it.
class TouchDispatcher {
public:
    explicit TouchDispatcher(const std::vector<Ref<Canvas>>& canvases) : canvases(canvases) {}

    void Dispatch();
    Ref<Object> LastClicked() const { return lastClicked; }

private:
    struct Grip {
        PointerEvent event;
        Ref<Object> target;
        /// Those that have had the press and not yet the release.
        std::vector<Ref<Control>> controls;
        /// The finger has moved far enough for it to be settled whether it scrolls a list.
        bool isDragging = false;
    };

    Ref<Object> ControlAt(Vec2 pixels) const;
    void Follow(const Touch& touch);
    void Drag(Grip& grip);
    void Lift(Grip& grip);
    static void Press(Grip& grip, const std::vector<Ref<Control>>& controls);
    static void Release(Grip& grip, bool onlyUnusable = false);
    static void HandToScrollList(Grip& grip, Vec2 travel);

    const std::vector<Ref<Canvas>>& canvases;
    std::vector<Grip> grips;
    Ref<Object> lastClicked;
};

}  // namespace kerbside
