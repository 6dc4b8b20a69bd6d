/*
 * Sends finger and key input through Input, runs frames so that the interface handles it, and
 * compares the log that buttons and pedals write. Tap and Swipe put the press and the release in
 * separate frames. Some tests call Input directly instead, to hold several fingers down or to pack
 * presses and releases into one frame. Interface::Reach supplies a point to tap, or the reason why
 * a control cannot be reached.
 */
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = ControlReach::Status;

const Vec2 middle{640, 360};

class TouchTest : public EngineTest {
protected:
    Button& AddButton(Object& parent, const std::string& name, const Place& place = Place::Center({200, 100})) {
        Button& button = ui::AddButton(parent, name, place, name + " label");
        // The name is captured by value, because the listener outlives the argument.
        button.clicked.Connect([this, name] { log.push_back(name); });
        return button;
    }

    PointerEvents& AddPedal(const std::string& name, const Place& place) {
        PointerEvents& pedal = ui::AddGroup(canvas, name, place).Add<PointerEvents>();
        pedal.down.Connect([this, name](const PointerEvent&) { log.push_back(name + " down"); });
        pedal.up.Connect([this, name](const PointerEvent&) { log.push_back(name + " up"); });
        return pedal;
    }

    // With 0 frames the loop in Swipe is skipped, and with it the division by the frame count.
    void Tap(Vec2 point) { Swipe(point, point, 0); }
    void Tap(Component& control) { Tap(Interface::Reach(control.Owner()).point); }

    void Swipe(Vec2 from, Vec2 to, int frames) {
        input.FingerDown(0, from);
        RunFrames(1);
        for (int frame = 1; frame <= frames; ++frame) {
            input.FingerMoved(0, Lerp(from, to, static_cast<float>(frame) / frames));
            RunFrames(1);
        }
        input.FingerUp(0);
        RunFrames(1);
    }

    Input& input = Input::Get();
    Object& canvas = ui::AddCanvas({}, "Canvas");
    std::vector<std::string> log;
};

TEST_F(TouchTest, WhatIsDrawnOnTopTakesTheTouchEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    Button& under = AddButton(canvas, "under");
    Button& over = AddButton(canvas, "over");
    ui::AddLabel(canvas, "Note", Place::Fill(), "Texts let touches through");
    Tap(middle);
    EXPECT_EQ(Interface::LastClicked(), Ref(over.Owner()));

    // A canvas of its own lifts this button above its sibling, which was added later and took the
    // first tap.
    under.Owner().Add<Canvas>();
    Tap(middle);

    Object& front = ui::AddCanvas({}, "Front", 5);
    AddButton(front, "front");
    AddButton(ui::AddCanvas({}, "Back", -1), "back");
    Tap(middle);

    front.Get<Canvas>()->SetEnabled(false);
    Tap(middle);
    EXPECT_THAT(log, ElementsAre("over", "under", "front", "under"));
}

TEST_F(TouchTest, NothingIsClickedThroughAPanelOrADisabledButtonOrBySlidingOff) {
    AddButton(canvas, "button");
    Swipe(middle, {100, 100}, 3);
    // Neither leaving the button before the release nor arriving on it with a finger pressed
    // elsewhere makes a click.
    Swipe({100, 100}, middle, 3);

    Image& panel = ui::AddPanel(canvas, "Panel", Place::Fill(), Color::black);
    Tap(middle);
    panel.Owner().DestroyNow();

    AddButton(canvas, "disabled").interactable = false;
    Tap(middle);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TouchTest, TwoFingersWorkTwoControlsAndEachPressGetsOneRelease) {
    AddPedal("left", Place::Anchors({0, 0}, {0.5f, 1}));
    PointerEvents& gas = AddPedal("gas", Place::Anchors({0.5f, 0}, {1, 1}));
    input.FingerDown(0, {100, 100});
    input.FingerDown(1, {1000, 100});
    // Finger 0 belongs to the left pedal since its press, so sliding onto the gas pedal gives
    // neither a release nor a second press.
    input.FingerMoved(0, {1000, 200});
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("left down", "gas down"));

    gas.Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(log.back(), "gas up");
    // Finger 1 is still down, but the returning pedal must not take that for a new press.
    // Suspending then releases only the left pedal.
    gas.Owner().SetActive(true);
    engine.SetSuspended(true);
    engine.SetSuspended(false);
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("left down", "gas down", "gas up", "left up"));
}

TEST_F(TouchTest, TwoFingersOnOneButtonBuyOnlyOnce) {
    AddButton(canvas, "buy");
    for (const int finger : {0, 1}) {
        // Both fingers press and release before a frame runs, so the interface meets the two taps
        // together and must report one click.
        input.FingerDown(finger, middle);
        input.FingerUp(finger);
    }
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("buy"));
}

TEST_F(TouchTest, AClickMayDestroyItsWholeCanvasOrThrow) {
    Button& button = AddButton(canvas, "close");
    // Two buttons now share one object. The click on the first destroys that object, so the second
    // must not be touched afterwards.
    button.Owner().Add<Button>();
    button.clicked.Connect([this] { canvas.DestroyNow(); });
    button.clicked.Connect([] { Fail("Broken listener"); });
    Tap(middle);
    Tap(middle);
    EXPECT_THAT(log, ElementsAre("close"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken listener"));
}

TEST_F(TouchTest, AListScrollsInsteadOfClickingAndGlidesToItsEnd) {
    ScrollList& list = ui::AddScrollList(canvas, "List", Place::Center({300, 300}));
    for (int row = 0; row < 8; ++row) {
        AddButton(list.content->Owner(), std::to_string(row), Place::TopBand(row * 100, 100));
    }
    Object& last = list.content->Owner().Child("7");
    // This point is 50 below the list's lower edge, where a row would lie if the content were not
    // clipped. It must not click.
    Tap(middle - Vec2(0, 200));
    EXPECT_EQ(Interface::Reach(last).status, Status::Hidden);

    Swipe(middle, middle + Vec2(0, 200), 5);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_LT(list.Offset(), 300);
    RunFor(2s);
    // Eight rows of 100 in a view of 300 leave 500 to scroll, and the padding comes on top.
    EXPECT_EQ(list.Offset(), 500 + list.endPadding);
    Tap(Interface::Reach(last).point);

    list.ScrollTo(list.content->Owner().Child("3"));
    Tap(middle);
    EXPECT_THAT(log, ElementsAre("7", "3"));
}

TEST_F(TouchTest, AScriptedPlayerIsToldWhereEachControlCanBeReachedOrWhyNot) {
    Button& half = AddButton(canvas, "half");
    AddButton(canvas, "covered", Place::Center({-300, 0}, {100, 100}));
    // The panel ends at x = 665.6, past the centre of the first button at 640, but leaves that
    // button's strip up to 740 free. Reach must find a point there.
    ui::AddPanel(canvas, "Panel", Place::Anchors({0, 0}, {0.52f, 1}), Color::black);
    AddButton(canvas, "disabled", Place::TopRight({0, 0}, {100, 100})).interactable = false;
    AddButton(canvas, "hidden").Owner().SetActive(false);

    std::vector<std::pair<std::string, Status>> found;
    for (const ControlReach& control : Interface::Controls(true)) found.emplace_back(control.label, control.status);
    // The order runs from the control drawn last to the one drawn first, and the inactive one
    // comes at the end.
    const decltype(found) expected{{"disabled label", Status::Disabled},
                                   {"covered label", Status::Covered},
                                   {"half label", Status::Reachable},
                                   {"hidden label", Status::Hidden}};
    EXPECT_EQ(found, expected);
    Tap(half);
    EXPECT_THAT(log, ElementsAre("half"));
}

TEST_F(TouchTest, AFieldTakesTypingOnlyBetweenATapOnItAndATapElsewhere) {
    InputField& field = ui::AddInputField(canvas, "Name", Place::Center({300, 60}), "Your name");
    field.characterLimit = 4;
    input.Type("lost");
    RunFrames(1);
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre("Your name"));

    Tap(field);
    // The limit counts characters, not bytes: "<b>" and the two-byte ë make four. One backspace
    // removes the ë whole, and the rest is shown as typed, not read as a tag.
    input.Type("<b>ë and more");
    RunFrames(1);
    input.SetKey(Key::Backspace, true);
    RunFrames(1);
    EXPECT_TRUE(field.IsEditing());

    Tap({10, 10});
    EXPECT_FALSE(field.IsEditing());
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre("<b>"));
}

TEST_F(TouchTest, ADropdownReportsWhatTheFingerChose) {
    const Button& below = ui::AddGroup(canvas, "Below", Place::BottomLeft({0, 0}, {400, 50})).Add<Button>();
    Dropdown& dropdown = ui::AddDropdown(canvas, "Dropdown", Place::Center({200, 50}), {"one", "two", "three"});
    dropdown.changed.Connect([this](int value) { log.push_back(std::to_string(value)); });

    dropdown.SetValueSilently(1);
    Tap(dropdown);
    // While the options are open, even a control well away from them is covered.
    EXPECT_EQ(Interface::Reach(below.Owner()).status, Status::Covered);
    Tap(Interface::Reach(*FindByName("Option2")).point);
    EXPECT_THAT(log, ElementsAre("2"));
    EXPECT_THAT(Interface::VisibleTexts(), ElementsAre("three"));
}

}  // namespace
}  // namespace kerbside
