/*
 * Feeds raw finger and key events in between frames and checks what the game reads in the frames
 * that follow.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace kerbside {
namespace {

using InputTest = EngineTest;
using Phase = Touch::Phase;

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeenToBeginAndEnd) {
    for (const float x : {10.0f, 20.0f}) {
        // Both taps use finger 0 and finish before a frame runs. Each must still give a Began and
        // an Ended, with the move folded into the end position: {10, 0}, then {10, 5}.
        Input::Get().FingerDown(0, {x, 0});
        Input::Get().FingerMoved(0, {x, 5});
        Input::Get().FingerUp(0);
    }
    std::vector<std::pair<Phase, Vec2>> seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.phase, touch.position);
    }
    const decltype(seen) expected{
        {Phase::Began, {10, 0}}, {Phase::Ended, {10, 5}}, {Phase::Began, {20, 0}}, {Phase::Ended, {20, 5}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputTest, AKeyIsPressedForOneFrameAndHeldUntilTheFocusIsLost) {
    Input::Get().SetKey(Key::A, true);
    Input::Get().SetKey(Key::Back, true);
    // Released before the frame runs, Back still counts as pressed in it.
    Input::Get().SetKey(Key::Back, false);
    RunFrames(1);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back));

    // A repeated down event for a held key is not a new press.
    Input::Get().SetKey(Key::A, true);
    RunFrames(1);
    EXPECT_FALSE(Input::WasKeyPressed(Key::A));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Back));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);

    engine.SetFocused(false);
    RunFrames(1);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_THROW(Input::Axis("Sideways"), std::runtime_error);
}

}  // namespace
}  // namespace kerbside
