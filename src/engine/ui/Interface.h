#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Object.h"

namespace kerbside {

class Canvas;
struct DrawList;

/// Whether a finger can work a control, and where.
struct ControlReach {
    enum class Status { Reachable, Hidden, Covered, Disabled };

    Ref<Object> object;
    std::string name;
    /// The first text shown on it, if any.
    std::string label;
    Status status = Status::Hidden;
    /// Where a touch lands on it, in pixels, when it is reachable.
    Vec2 point{0};
    /// What takes the touch instead, when it is covered.
    Ref<Object> cover;
};

/// All canvases together: hands them the touches and turns them into triangles. The engine owns it.
/// It lays nothing out in a frame that is neither drawn nor touched.
class Interface : public Current<Interface> {
public:
    Interface();
    ~Interface();

    /// The object of the control that was clicked last; already set when its listeners run.
    static Ref<Object> LastClicked();
    /// The topmost object that takes a touch at a point of the screen; empty where the world shows through.
    static Ref<Object> ObjectAt(Vec2 pixels);

    /// The texts on the screen without their tags, bottom-most first. Those under an opaque full-screen image are out.
    static std::vector<std::string> VisibleTexts();
    /// Every object with a control: those on the screen, topmost first, and then the hidden ones if they are wanted.
    static std::vector<ControlReach> Controls(bool includeHidden = false);
    static ControlReach Reach(Object& control);

    /// The engine's call, once the frame's input is known.
    void DispatchTouches();
    /// Valid until the next call.
    const DrawList& BuildDrawList();

private:
    friend class Canvas;

    void Register(Canvas& canvas);

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace kerbside
