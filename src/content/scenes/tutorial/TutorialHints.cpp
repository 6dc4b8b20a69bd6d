/*
 * Builds the tutorial's on-screen guidance: hands that point at the controls, a hint dialog, the
 * instructor's card and the closing panel. AddTutorialHints is the way in; it calls the other
 * builders in turn and stores what they return in the Tutorials controller, whose control fields
 * have to be filled beforehand. The hands and panels look after themselves through captured
 * references, hiding on a touch or choosing their words when shown, so the HUD, the manager and
 * the controller must outlive the objects built here.
 */
#include "content/kit/Palette.h"
#include "content/kit/Theme.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/scenes/tutorial/Instructor.h"
#include "content/scenes/tutorial/TutorialParts.h"
#include "content/templates/play/EndScreen.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Painter.h"
#include "game/driving/HUD.h"
#include "game/level/CoinsAward.h"
#include "game/level/FinalBar.h"
#include "game/level/PanelManager.h"
#include "game/level/Tutorials.h"
#include "game/level/UIManager.h"

namespace kerbside {
namespace {

/// An old hand with a peaked cap and a fine moustache.
TexturePtr InstructorPicture() {
    // Painted on the first call and kept, so the hint dialog, the instructor's card and the
    // closing panel share one texture.
    static const TexturePtr picture = Painter::Paint(256, 256, [](Painter& painter) {
        constexpr Color skin = palette::skin[0];
        painter.Circle({128, 128}, 126, theme::white);
        painter.Circle({128, 128}, 116, theme::yellow);
        for (const float x : {58, 198}) painter.Circle({x, 146}, 14, skin.Shaded(0.92f));
        painter.Ellipse({128, 148}, {70, 74}, skin);
        painter.Arc({128, 168}, 26, 8, 130, 230, palette::red.Shaded(0.7f));
        // Each offset from the middle is multiplied by -1 and then 1, which mirrors it: the cheeks
        // land at x = 82 and x = 174.
        for (const float side : {-1, 1}) {
            painter.Circle({128 + side * 46, 158}, 13, palette::pink.WithAlpha(0.5f));
            painter.Ellipse({128 + side * 27, 134}, {7, 10}, theme::night);
            painter.Line({128 + side * 8, 168}, {128 + side * 30, 174}, 20, theme::white);
        }
        painter.Circle({128, 154}, 13, skin.Shaded(0.86f));
        // Painted after the face, whose top edge is at y = 74, so that the cap covers the
        // forehead. The peak follows and hides the cap's lower edge at y = 98.
        painter.Polygon({{56, 66}, {128, 42}, {200, 66}, {188, 98}, {68, 98}}, theme::card, 8);
        painter.Ellipse({128, 104}, {72, 13}, theme::night);
        painter.Symbol(Icon::Bus, {128, 68}, 30, theme::gold);
    });
    return picture;
}

/// How far below the instructor's card the coins for the engine hang.
constexpr float engineGiftDrop = 58;

// The times fit a loop of one second, which both callers use. It starts and ends at 1.15, so the
// loop has no jump, and it holds 0.9 from 0.4 to 0.6 like a finger pressing.
Keyframes<float> Tapping() {
    return {{0, 1.15f}, {0.4f, 0.9f}, {0.6f, 0.9f}, {1, 1.15f}};
}

/// The pedal's own animator works the hand, which is there only while that runs and no finger is on the pedal.
/// It waits for the engine and the seat belt, which the instructor asks for first.
Object& AddGasHand(Object& pedal, const HUD& hud) {
    Object& hand = theme::AddHand(pedal, "GasHand", {-14, 20}, 100).Owner();
    // The pedal must already have its PointerEvents, since the result is dereferenced unchecked.
    auto& fingers = *pedal.Get<PointerEvents>();
    // Hides the hand at the touch itself, without waiting for the loop below, which may have been
    // stopped by then.
    fingers.down.Connect([&hand](const PointerEvent&) { hand.SetActive(false); });
    // The loop belongs to the pedal and not to the hand, because it has to bring the hand back
    // after hiding it.
    pedal.Add<Animator>().AddLoop("press", 1s).Scale(hand, Tapping()).Drive([&hand, &fingers, &hud](float) {
        hand.SetActive(!fingers.IsPressed() && !hud.startEngine->IsActive() && !hud.seatBelt->IsActive());
    });
    return hand;
}

// Unlike the pedal's hand, this one carries its own animator and starts hidden, so whoever holds
// the returned object decides when it shows.
Object& AddGearHand(Object& lever) {
    Object& hand = theme::AddHand(lever, "GearHand", {-34, 0}, 100).Owner();
    hand.Add<Animator>().AddLoop("tap", 1s).Scale(hand, Tapping());
    hand.SetActive(false);
    return hand;
}

/// A hand that goes to and fro over the steering, on whichever side that is, until the player steers.
Object& AddSteeringHand(UIManager& manager, HUD& hud) {
    Object& hint = ui::AddGroup(hud.Owner(), "SteeringHint");
    hint.SetActive(false);
    // The place is taken from the wheel at each showing and not once at build time, so a wheel
    // that has changed sides in between is still matched.
    hint.Add<WhenShown>(
        [&hint, &wheel = *manager.SteeringTransform] { hint.Get<UiRect>()->SetPlace(*wheel.Get<UiRect>()); });
    Object& hand = theme::AddHand(hint, "Hand", Vec2(0), 100).Owner();
    hint.Add<Animator>().AddLoop("steer", 2.4s).Drive([&hand, &manager](float time) {
        constexpr float radius = 120, reach = 60;
        // The angle swings 60 degrees either way in 2.4 seconds. At 0.6 s the sine is 1, so the
        // hand is at x = 120 * sin 60 = 104 and, over the wheel, y = 120 * cos 60 = 60; at 1.8 s
        // it is at x = -104.
        const float angle = Radians(reach) * std::sin(Radians(360) * time / 2.4f);
        // With the wheel on show the hand follows the arc of its rim. With the arrows instead it
        // slides level at y = -60.
        const float height = manager.SteeringTransform->IsActive() ? radius * std::cos(angle) : -radius / 2;
        hand.SetLocalPosition({radius * std::sin(angle), height, 0});
    });
    for (const Ref<Object>& control :
         {manager.SteeringTransform, manager.ArrowLeftTransform, manager.ArrowRightTransform}) {
        // Any of the three controls ends the hint, since either the wheel or the arrows may be in
        // use. GetOrAdd keeps handlers that a control already has.
        control->GetOrAdd<PointerEvents>().down.Connect([&hint](const PointerEvent&) { hint.SetActive(false); });
    }
    return hint;
}

Object& AddHintPanel(HUD& hud, Tutorials& tutorial) {
    const theme::Dialog dialog =
        theme::AddDialog(hud.Owner(), "TutorialHint", "", {640, 290}, theme::Closable::No, theme::green);
    dialog.root.SetActive(false);
    ui::AddImage(dialog.panel, "Instructor", Place::Left({30, -16}, {170, 170}), InstructorPicture());
    // The left margin of 226 clears the picture, which ends at 30 + 170 = 200.
    Text& hint = ui::AddLabel(dialog.panel, "Hint", Place::Fill(226, 60, 30, 28), "",
                              theme::body.Sized(28).Aligned(TextAlign::Left));
    // One dialog serves two moments of the lesson, so both texts are chosen afresh at each
    // showing. SecondParkingPose must be in its new state before the dialog is shown, or the wrong
    // gear is asked for.
    dialog.root.Add<WhenShown>([&title = dialog.title, &hint, &tutorial] {
        const bool isReverseNext = tutorial.SecondParkingPose->IsActive();
        title.text = isReverseNext ? "NICELY PARKED!" : "RIGHT ON THE SPOT!";
        hint.text =
            isReverseNext
                ? "A bus has to go backwards too. Tap the gear lever to select <color=#ff8a24>R</color> for reverse."
                : "You have earned the steering. Tap the gear lever to select <color=#6ee865>D</color>, and off we go!";
    });
    return dialog.root;
}

/// Counts out the coins for starting the engine with its button.
void AddEngineGift(Object& card, HUD& hud) {
    // The lower edge hangs 58 below the card and the group is 50 high, which leaves a gap of 8
    // under the card.
    Object& gift = ui::AddGroup(card, "EngineGift", Place::BottomLeft({90, -engineGiftDrop}, {132, 50}));
    gift.SetActive(false);
    theme::AddCoin(gift, "Coin", Place::Left({4, 0}, {44, 44}));
    ui::AddLabel(gift, "Count", Place::Fill(50, 0, 12, 0), "", theme::overlay.Aligned(TextAlign::Left));
    auto& award = gift.Add<CoinsAward>();
    auto& leaving = gift.Add<Animator>();
    // Swells to 1.2, then shrinks to nothing at 1.2 s, and closes the award at that same moment,
    // once the coins can no longer be seen.
    leaving.AddState("leave", 1.2s).Scale(gift, {{0, 1}, {0.2f, 1.2f}, {0.9f, 1.1f}, {1.2f, 0}}).Call(1.2s, [&award] {
        award.Close();
    });
    // Left off until something enables it, so that showing the gift does not at once shrink it
    // away.
    leaving.SetEnabled(false);
    hud.startEngine->Get<Button>()->clicked.Connect([&gift] { gift.SetActive(true); });
}

/// Lays out the read-out of the bus's health, which stands in this corner on an offroad level, in one row from `top`
/// down, clear of the steering wheel below.
void MoveHealthReadOut(Object& readOut, float top) {
    constexpr float gap = 10;
    UiRect& slot = *readOut.Get<UiRect>();
    UiRect& pill = *readOut.Child("Health").Get<UiRect>();
    UiRect& repair = *readOut.Child("Repair").Get<UiRect>();
    // The position is that of the middle, so half the width comes off to find the left edge. It
    // has to be read before SetPlace overwrites both values.
    const float left = slot.anchoredPosition.x - slot.sizeDelta.x / 2;
    // As wide as both parts and the gap, and as high as the taller. A pill of 200 by 50 and a
    // button of 60 by 60 would give a row of 270 by 60, with the button at x = 210.
    const Vec2 row(pill.sizeDelta.x + gap + repair.sizeDelta.x, std::max(pill.sizeDelta.y, repair.sizeDelta.y));
    slot.SetPlace(Place::TopLeft({left, top}, row));
    pill.SetPlace(Place::Left({0, 0}, pill.sizeDelta));
    repair.SetPlace(Place::Left({pill.sizeDelta.x + gap, 0}, repair.sizeDelta));
}

/// In the corner that other scenes keep for the map, clear of the road ahead.
void AddInstructor(HUD& hud, Tutorials& tutorial, Object& gasHand) {
    Object& holder = ui::AddGroup(hud.Owner(), "Instructor");
    const BoxStyle box{.radius = 24, .border = 3, .borderColor = theme::white.WithAlpha(0.45f)};
    constexpr float cardTop = 100, cardHeight = 134;
    Object& card =
        ui::AddBox(holder, "Card", Place::TopLeft({50, cardTop}, {420, cardHeight}), theme::navy.WithAlpha(0.92f), box)
            .Owner();
    // Below the coins that hang from the card.
    MoveHealthReadOut(*hud.DamageButton, cardTop + cardHeight + engineGiftDrop + 8);
    ui::AddImage(card, "Picture", Place::Left({-38, 0}, {124, 124}), InstructorPicture());
    theme::AddProgressBar(card, "Progress", Place::BottomRight({20, 12}, {302, 14})).Owner().Parent()->Add<FinalBar>();
    AddEngineGift(card, hud);

    auto& instructor = holder.Add<Instructor>();
    instructor.tutorial = tutorial;
    instructor.card = card;
    instructor.gasHand = gasHand;
    // The margins keep the words clear of their neighbours: the picture reaches x = -38 + 124 =
    // 86, and the progress bar reaches 12 + 14 = 26 up from the bottom.
    instructor.speech = ui::AddLabel(card, "Speech", Place::Fill(98, 8, 14, 30), "",
                                     theme::body.Weighted(FontWeight::Bold).Aligned(TextAlign::Left));
}

Object& AddCompletePanel(Object& canvas, Tutorials& tutorial) {
    const auto [root, side, card] =
        playInterface::AddEndScreen(canvas, "TutorialComplete", "YOU'RE HIRED!", theme::green, 540);
    ui::AddImage(card, "Instructor", Place::Top({0, 62}, {140, 140}), InstructorPicture());
    ui::AddLabel(card, "Praise", Place::TopBand(208, 80, 50),
                 "Tutorial complete. You are a natural, and your first route is waiting.", theme::body.Sized(26));
    Object& well = theme::AddWell(card, "Skills", Place::TopBand(298, 84, 36)).Owner();
    for (const char* skill : {"PEDALS", "REVERSE", "STEERING"}) {
        // The count is read before the group is added, so the skills take columns 0, 1 and 2. This
        // needs a well that starts empty, and the 3 has to match the length of the list.
        Object& item = ui::AddGroup(well, skill, Place::Row(well.ChildCount(), 3, {160, 40}, 12));
        ui::AddIcon(item, "Tick", Place::Left({0, 0}, {34, 34}), Icon::CheckCircle, theme::green);
        ui::AddLabel(item, "Name", Place::Fill(42, 0, 0, 0), skill, theme::heading.Sized(23).Aligned(TextAlign::Left));
    }
    theme::AddPrimaryButton(card, "TutorialNext", Place::Bottom({0, 38}, {360, 92}), "LET'S GO", Icon::Play)
        .clicked.Connect(tutorial, &Tutorials::TutorialNext);
    return root;
}

}  // namespace

// The pedal's hand comes first because the instructor is given it. The hint dialog is added to the
// HUD after the instructor, so it is drawn over the card.
void AddTutorialHints(const PlayRig& rig, Tutorials& tutorial) {
    Object& gasHand = AddGasHand(*tutorial.race, *rig.hud);
    tutorial.reverseHandTut = AddGearHand(*tutorial.gearChangeBtn);
    tutorial.steeringTut = AddSteeringHand(*rig.ui, *rig.hud);
    AddInstructor(*rig.hud, tutorial, gasHand);
    tutorial.tutorialPanel = AddHintPanel(*rig.hud, tutorial);
    tutorial.tutorialComplete = AddCompletePanel(rig.panels->Owner(), tutorial);
}

}  // namespace kerbside
