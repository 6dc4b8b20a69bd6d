/*
 * Builds the lucky wheel screen: the painted wheel, the spin buttons with their countdown, and the
 * dialog that presents the prize. AddWheel comes first because it creates the SpinnerHandler that
 * the later helpers fill in and connect their buttons to. The layout array decides the colours,
 * labels, pictures and announcements, so these agree for each segment. Segments are numbered from
 * 1 and run clockwise from the top, while the array is indexed from 0. The screen starts off and
 * is switched on by the menu's spinner button.
 */
#include "content/scenes/menu/shop/Shop.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/templates/bus/Bus.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "game/progression/SpinnerHandler.h"
#include "game/progression/SpinnerTimer.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

using Prize = SpinnerHandler::Prize;

constexpr float wheelSize = 560;
constexpr float rimWidth = 26;
/// From segment 1. The first two never come up, so they repeat prizes that do.
constexpr std::array<Prize, SpinnerHandler::segments> layout{Prize::FewCoins, Prize::Nothing,      Prize::FewCoins,
                                                             Prize::Nothing,  Prize::Jackpot,      Prize::Decal,
                                                             Prize::Paint,    Prize::SteeringWheel};

struct PrizeLook {
    Color color;
    std::string label;
    /// An item's text is written when it is won.
    std::string announcement{};
};

// Coin prizes take their label and announcement from the same amount, so the two cannot differ.
// The paint, decal and steering prizes leave the announcement empty.
PrizeLook LookOf(Prize prize) {
    const auto coins = [](Color color, int amount) {
        return PrizeLook{color, std::to_string(amount), fmt::format("You won {} coins!", amount)};
    };
    // There is no default case, so a compiler with switch warnings on can point out a prize that
    // has no look.
    switch (prize) {
        case Prize::FewCoins: return coins(theme::blue, SpinnerHandler::fewCoins);
        case Prize::Nothing: return {theme::card, "NO LUCK", "Better luck next time!"};
        case Prize::Jackpot: return coins(theme::red, SpinnerHandler::jackpot);
        case Prize::Decal: return {theme::green, "STICKER"};
        case Prize::Paint: return {theme::purple, "PAINT"};
        case Prize::SteeringWheel: return {theme::orange, "STEERING"};
    }
    return {};
}

void AddPrizePicture(Object& parent, const Place& place, Prize prize) {
    // The indices come from SpinnerHandler's own constants, so a picture follows when the prize
    // item is changed there.
    const auto addItem = [&](AccessoryType type, int index) {
        ui::AddImage(parent, "Item", place, ItemPicture(type, index));
    };
    switch (prize) {
        case Prize::FewCoins: theme::AddCoin(parent, "Coin", place); break;
        case Prize::Nothing: ui::AddIcon(parent, "Face", place, Icon::Frown, theme::mist); break;
        case Prize::Jackpot: AddCoinHeap(parent, place); break;
        case Prize::Decal: addItem(AccessoryType::Personalize, SpinnerHandler::prizeDecal); break;
        case Prize::Paint: addItem(AccessoryType::Paint, SpinnerHandler::prizePaint); break;
        case Prize::SteeringWheel: addItem(AccessoryType::Steering, SpinnerHandler::prizeSteering); break;
    }
}

// A unit vector for an angle measured clockwise from the top. The painter's y grows downwards,
// hence the minus: 0 gives (0, -1), 90 gives (1, 0).
Vec2 Towards(float degreesFromUp) {
    return {std::sin(glm::radians(degreesFromUp)), -std::cos(glm::radians(degreesFromUp))};
}

void PaintWheel(Painter& painter) {
    constexpr float step = SpinnerHandler::stepDegrees;
    const Vec2 middle = painter.Size() / 2.0f;
    // Radius of the coloured disc inside the rim: 560 / 2 - 26 = 254.
    const float face = middle.x - rimWidth;
    for (int segment = 1; segment <= std::ssize(layout); ++segment) {
        const Color color = LookOf(layout[segment - 1]).color;
        // Each sector is centred on segment * step. With a step of 45 degrees segment 1 covers
        // 22.5 to 67.5, and segment 8 covers 337.5 to 382.5, across the top. The extra unit of
        // radius runs under the rim, so no seam shows there.
        painter.Sector(middle, face + 1, (segment - 0.5f) * step, (segment + 0.5f) * step,
                       Brush::Radial(middle, color.Shaded(0.7f), face, color));
    }
    // Drawn after all the sectors, since a later sector would cover half of a line on its edge.
    for (int edge = 0; edge < std::ssize(layout); ++edge) {
        painter.Line(middle, middle + Towards((edge + 0.5f) * step) * face, 4, theme::white);
    }
    painter.Ring(middle, face + rimWidth / 2 - 1, rimWidth, theme::yellow.Shaded(0.72f));
    // A narrower ring over the darker one leaves 3.5 units of the dark shade on either side as an
    // edge.
    painter.Ring(middle, face + rimWidth / 2 - 1, rimWidth - 7, theme::yellow);
    // Dots sit at the middle and at the edge of each segment, except at the very top, where the
    // pointer hangs: with a step of 45 they run from 22.5 to 337.5.
    for (float angle = step / 2; angle < 360; angle += step / 2) {
        painter.Circle(middle + Towards(angle) * (face + rimWidth / 2 - 1), 6, theme::white);
    }
}

void PaintPointer(Painter& painter) {
    const std::vector<Vec2> corners{{16, 16}, {64, 16}, {40, 72}};
    // The same corners are painted twice, first wider in white and then narrower in red, which
    // leaves a white outline.
    painter.Polygon(corners, theme::white, 11);
    painter.Polygon(corners, theme::red, 5);
}

SpinnerHandler& AddWheel(Object& screen) {
    Object& stand = ui::AddGroup(screen, "Stand", Place::Center({-270, -42}, Vec2(wheelSize)));
    theme::AddRays(stand, Place::Fill(-150), theme::blue);
    Object& wheel =
        ui::AddImage(stand, "Wheel", Place::Fill(), Painter::Paint(wheelSize, wheelSize, PaintWheel)).Owner();
    for (int segment = 1; segment <= std::ssize(layout); ++segment) {
        Object& slice = ui::AddGroup(wheel, "Segment");
        // A negative angle turns clockwise, which matches the painted sectors. Each slice turns
        // about the wheel's centre, so the label and picture placed straight above it land in
        // their own sector.
        slice.SetLocalRotation(Euler(0, 0, -segment * SpinnerHandler::stepDegrees));
        ui::AddLabel(slice, "Label", Place::Center({0, 208}, {140, 36}), LookOf(layout[segment - 1]).label,
                     theme::heading.Sized(27).OnOneLine());
        AddPrizePicture(slice, Place::Center({0, 146}, {78, 78}), layout[segment - 1]);
    }
    const BoxStyle hubBox{.radius = BoxStyle::round, .border = 7, .borderColor = theme::yellow, .shadow = 10};
    Object& hub = ui::AddBox(stand, "Hub", Place::Center({116, 116}), theme::night, hubBox).Owner();
    ui::AddIcon(hub, "Bus", Place::Fill(30), Icon::Bus, theme::yellow);
    // The pointer and hub belong to the stand and not to the wheel, so they stay still while it
    // turns.
    ui::AddImage(stand, "Pointer", Place::Top({0, -30}, {72, 80}), Painter::Paint(80, 88, PaintPointer));
    // The handler sits on the wheel itself, the object that has to turn.
    return wheel.Add<SpinnerHandler>();
}

/// It counts down only while the free spin is used up.
void AddClock(Object& side, SpinnerHandler& spinner, SpinnerTimer& timer) {
    Object& clock = theme::AddWell(side, "Clock", Place::Center({0, -220}, {360, 100})).Owner();
    Text& caption = ui::AddLabel(clock, "Caption", Place::TopBand(10, 28), "", theme::caption);
    const auto addReadOut = [&](std::string name, std::string text) -> Text& {
        return ui::AddLabel(clock, std::move(name), Place::BottomBand(10, 52), std::move(text),
                            theme::amount.Sized(38));
    };
    // Both read-outs share one place, so show() switches one off whenever it switches the other
    // on.
    Text& time = addReadOut("Time", "00 : 00 : 00");
    Text& ready = addReadOut("Ready", "READY!");
    timer.spinnerTimer = time;

    const auto show = [&caption, &time, &ready](bool isFree) {
        caption.text = isFree ? "YOUR FREE SPIN IS" : "NEXT FREE SPIN IN";
        ready.Owner().SetActive(isFree);
        time.Owner().SetActive(!isFree);
    };
    // The wheel switches on whichever of its two buttons applies.
    for (const Ref<Button>& button : {spinner.Spinner, spinner.WatchAdSpinner}) {
        button->Owner().SetActive(false);
        // Each button gets its own copy of show, with the answer for that button fixed now. The
        // captures refer to the text components rather than to locals, so they stay valid after
        // this function returns.
        button->Owner().Add<WhenShown>(std::bind_front(show, button == spinner.Spinner));
    }
}

/// What matters is in the lower half, since the onboarding's large banner may cover the upper.
void AddControls(Object& screen, SpinnerHandler& spinner, SpinnerTimer& timer) {
    Object& side = ui::AddGroup(screen, "Controls", Place::Center({330, 0}, {480, 720}));
    ui::AddLabel(side, "Slogan", Place::Center({0, 140}, {480, 90}), "SPIN & WIN",
                 theme::title.Sized(76).Colored(theme::gold).OnOneLine());
    ui::AddLabel(
        side, "Prizes", Place::Center({0, 62}, {420, 64}),
        fmt::format("Up to {} coins, or something new for your bus. One free spin a day!", SpinnerHandler::jackpot),
        theme::body.Colored(theme::mist));

    // The free spin and the video spin share this place, so just one of them should be on at a
    // time.
    const Place place = Place::Center({0, -90}, {360, 108});
    spinner.Spinner = theme::AddPrimaryButton(side, "Spin", place, "SPIN", Icon::Refresh);
    spinner.Spinner->clicked.Connect(spinner, &SpinnerHandler::EnableWheelSpinner);
    spinner.WatchAdSpinner = theme::AddVideoButton(side, "SpinVideo", place, "SPIN AGAIN");
    spinner.WatchAdSpinner->clicked.Connect(spinner, &SpinnerHandler::WatchADtoSpin);

    AddClock(side, spinner, timer);
}

void AddPresentation(Object& screen, SpinnerHandler& spinner) {
    const theme::Dialog dialog =
        theme::AddDialog(screen, "Prize", "LUCKY WHEEL", {520, 430}, theme::Closable::No, theme::purple);
    dialog.root.SetActive(false);
    spinner.TempPanel = dialog.root;
    theme::AddRays(dialog.panel, Place::Top({0, 36}, {320, 320}));
    Object& pictures = ui::AddGroup(dialog.panel, "Pictures", Place::Top({0, 96}, {200, 200}));
    Object& texts = ui::AddGroup(dialog.panel, "Texts", Place::BottomBand(36, 64, 24));
    spinner.AnimatedParent = pictures;
    spinner.RewardText = texts;
    // An empty child at index 0 lets a picture be found by its segment number. The texts have no
    // such child and are found at one less: for the jackpot, segment 5, the picture is child 5 and
    // the text is child 4.
    ui::AddGroup(pictures, "NoSegment");
    for (const Prize prize : layout) {
        Object& picture = ui::AddGroup(pictures, "Picture");
        AddPrizePicture(picture, Place::Fill(), prize);
        picture.SetActive(false);
        ui::AddLabel(texts, "Text", Place::Fill(), LookOf(prize).announcement, theme::title.Sized(40))
            .Owner()
            .SetActive(false);
    }

    // It fades in once the wheel has been seen at rest.
    CanvasGroup& fade = dialog.root.Add<CanvasGroup>();
    // The animator sits on the pictures but fades the whole dialog. Alpha and scale hold still for
    // the first 1.1 seconds; then the dialog fades in by 1.35 while the picture swells to 1.15 and
    // settles at 1.7.
    Animator& animator = pictures.Add<Animator>();
    animator.AddState("Start", 1.7s)
        .Value({{0, 0}, {1.1f, 0}, {1.35f, 1}}, [&fade](float alpha) { fade.alpha = alpha; })
        .Scale(pictures, {{0, 0.3f}, {1.1f, 0.3f}, {1.5f, 1.15f}, {1.7f, 1}});
    // The trigger leads back into the same state, so the entrance can play again for the next
    // prize.
    animator.GoOnTrigger("Start", "Start");
}

}  // namespace

void AddSpinnerPanel(MenuParts& parts) {
    // It covers the back button, since it cannot be left in the middle of a spin.
    Object& screen = theme::AddBackground(parts.popUps, "SpinnerPanel").Owner();
    screen.SetActive(false);
    parts.menu.FreeSpinPanel_Onbording = screen;
    // The spinner button must already be in parts when this panel is built.
    parts.spinnerButton->clicked.Connect([&screen] {
        PlayClick();
        screen.SetActive(true);
    });

    SpinnerHandler& spinner = AddWheel(screen);
    spinner.panel = screen;
    parts.spinner = spinner;
    AddScreenTitle(screen, "LUCKY WHEEL");
    AddBalanceCopy(screen, Place::TopRight({22, 25}, theme::chipSize), parts.menu);
    spinner.SpinnerClose = theme::AddRoundButton(
        screen, "SpinnerClose", Place::TopLeft({22, 14}, theme::roundButtonSize), Icon::Close, theme::red);
    spinner.SpinnerClose->clicked.Connect(spinner, &SpinnerHandler::Close);
    // The close button stands in for the covered back button, so the back key is given it too.
    parts.menu.backKeyButtons.push_back(spinner.SpinnerClose);
    // The timer gets an object of its own outside the screen, so switching the screen off does not
    // switch the timer off with it.
    AddControls(screen, spinner, Object::Create("SpinnerTimer").Add<SpinnerTimer>());
    AddPresentation(screen, spinner);
}

}  // namespace kerbside
