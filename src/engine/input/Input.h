#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"

namespace kerbside {

enum class Key { Back, Enter, Backspace, Space, Left, Right, Up, Down, A, C, D, E, G, H, L, P, S, W };

/// One finger on the screen. On a desktop the mouse, while its first button is held, is finger 0.
struct Touch {
    enum class Phase { Began, Held, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    /// In pixels from the bottom-left corner.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 movement{0};
};

/// This frame's fingers, keys and typing. The window or a scripted player feeds it; the engine owns it.
class Input : public Current<Input> {
public:
    /// Oldest first. A finger is `Began` for one frame and `Ended` for a later one, however short the tap.
    static const std::vector<Touch>& Touches();
    static bool IsKeyHeld(Key key);
    /// Went down in this frame.
    static bool WasKeyPressed(Key key);
    static const std::string& TypedText();
    /// "Horizontal" and "Vertical" are the arrow keys or WASD, from -1 to 1;
    /// "Mouse X" and "Mouse Y" are a tenth of the first finger's movement. Any other name throws.
    static float Axis(std::string_view name);

    // What the device delivers. It shows from the next frame on.
    void FingerDown(int finger, Vec2 position);
    void FingerMoved(int finger, Vec2 position);
    void FingerUp(int finger);
    void SetKey(Key key, bool down);
    void Type(std::string_view text);
    /// Cancels every touch and releases every key, as when the application loses the screen.
    void ReleaseAll();

    /// The engine's call at the start of each frame.
    void BeginFrame();

private:
    struct FingerChange {
        enum class Kind { Down, Move, Up, Cancel };

        Kind kind;
        int finger;
        Vec2 position{0};
    };
    struct KeyChange {
        Key key;
        bool down;
    };

    /// False when the finger has already begun or ended in this frame, so the change must wait for the next.
    bool Apply(const FingerChange& change);
    void AdvanceFingers();
    void AdvanceKeys();

    std::vector<Touch> touches;
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    std::string typedText;

    std::vector<FingerChange> waitingFingers;
    std::vector<KeyChange> waitingKeys;
    std::string waitingText;
};

}  // namespace kerbside
