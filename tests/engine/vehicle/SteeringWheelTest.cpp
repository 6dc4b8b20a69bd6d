/*
 * Fingers are fed into the engine's input at points on the wheel's rim, frames are run, and the
 * wheel's steering value is read back. Turning counts from the bearing where the first finger
 * landed, so pressing alone steers nothing.
 */
#include "engine/vehicle/SteeringWheel.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/vehicle/VehicleSettings.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

class SteeringWheelTest : public EngineTest {
protected:
    /// Degrees clockwise from the top.
    Vec2 OnRim(float bearing) const {
        // Bearing 0 is straight up and 90 is to the right, which is why the sine goes to x and the
        // cosine to y.
        const Rect rect = picture.Get<UiRect>()->ScreenRect();
        return rect.Center() + Vec2(std::sin(Radians(bearing)), std::cos(Radians(bearing))) * 70.0f;
    }
    void Press(int finger, float bearing) {
        Input::Get().FingerDown(finger, OnRim(bearing));
        RunFrames(2);
    }
    void Drag(int finger, float bearing) {
        Input::Get().FingerMoved(finger, OnRim(bearing));
        RunFrames(2);
    }

    Object& picture = ui::AddPanel(ui::AddCanvas({}, "HUD"), "Wheel", Place::Center(Vec2(300)), Color::white).Owner();
    SteeringWheel& wheel = picture.Add<SteeringWheel>();
};

TEST_F(SteeringWheelTest, FollowsTheFirstFingerFromWhereItGripsUpToTheLockAndSpringsBack) {
    Press(0, 150);
    EXPECT_EQ(wheel.Input(), 0);
    // From 150 to 225 is a turn of 75 degrees, which gives 0.5, so full lock lies at 150 degrees.
    Drag(0, 225);
    EXPECT_NEAR(wheel.Input(), 0.5, 0.01);

    Press(1, 0);
    Drag(1, -60);
    Input::Get().FingerUp(1);
    RunFor(0.5s);
    EXPECT_NEAR(wheel.Input(), 0.5, 0.01);

    // Now 180 degrees from the grip, past the lock, so the value is held at exactly 1.
    Drag(0, 330);
    EXPECT_EQ(wheel.Input(), 1);
    Input::Get().FingerUp(0);
    RunFor(0.5s);
    EXPECT_EQ(wheel.Input(), 0);
}

TEST_F(SteeringWheelTest, GivesNoInputWhenTheArrowsSteerOrAfterItIsHiddenMidTurn) {
    Press(0, 0);
    Drag(0, -75);
    VehicleSettings::Instance().useSteeringWheel = false;
    EXPECT_EQ(wheel.Input(), 0);
    VehicleSettings::Instance().useSteeringWheel = true;
    EXPECT_NEAR(wheel.Input(), -0.5, 0.01);

    // The finger is still down here, so hiding alone must clear the turn.
    picture.SetActive(false);
    EXPECT_EQ(wheel.Input(), 0);
}

}  // namespace
}  // namespace kerbside
