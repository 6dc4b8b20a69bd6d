/*
 * Builds the HUD shown while driving: the read-outs at the top left, the buttons at the top right,
 * the lamp buttons, the prompts and the rear view. AddHud makes one panel with a HUD component and
 * passes both it and the UIManager to the helpers, which connect each button and store the objects
 * that have to be shown, hidden or updated later. Order matters in two ways: later children lie
 * over earlier ones, and AddKeys finds its controls by name, so it comes after them.
 */
#include "content/kit/Theme.h"
#include "content/templates/play/PlayInterface.h"
#include "content/templates/play/PlayPictures.h"
#include "engine/animation/Animator.h"
#include "engine/vehicle/SteeringWheel.h"
#include "game/driving/HUD.h"
#include "game/driving/KeyboardDriver.h"
#include "game/garage/BusProperties.h"
#include "game/level/TopLeftBar.h"
#include "game/level/UIManager.h"

namespace kerbside::playInterface {
namespace {

constexpr float margin = 16;
/// Clear of the top bar, and of the small banner on every screen shape.
constexpr float secondRow = 108;
const Vec2 buttonSize{72, 72};

void AddCameraDragArea(HUD& hud) {
    auto& fingers = ui::AddGroup(hud.Owner(), "LookAround").Add<PointerEvents>();
    // On release the area asks whether it is still pressed, so lifting one of two fingers does not
    // end the look around.
    fingers.down.Connect([&hud](const PointerEvent&) { hud.isTouched(true); });
    fingers.up.Connect([&hud, &fingers](const PointerEvent&) { hud.isTouched(fingers.IsPressed()); });
}

/// A glow behind the counter's coin that swells and fades.
Object& AddCoinSparkle(Object& chip) {
    Image& glow = ui::AddImage(chip, "Sparkle", Place::Left({-48, 0}, {140, 140}), theme::RaysPicture(), theme::gold);
    // The first sibling is drawn first, which puts the glow behind the coin and the amount.
    glow.Owner().SetSiblingIndex(0);
    // One burst of 0.6 s, not a loop: the glow grows from 0.4 to 1.2 of its size, stays opaque for
    // the first half and is gone at the end.
    glow.Owner()
        .Add<Animator>()
        .AddState("sparkle", 0.6s)
        .Scale(glow.Owner(), {{0, 0.4f}, {0.6f, 1.2f}})
        .Value({{0, 1}, {0.3f, 1}, {0.6f, 0}}, [&glow](float alpha) { glow.color.a = alpha; });
    return glow.Owner();
}

Object& AddLives(Object& bar, UIManager& manager, int count) {
    constexpr float pitch = 35;
    // Each heart takes 35 units, 32 for the icon and 3 for the gap, and the pill adds 24 for its
    // ends: three lives make it 129 wide.
    Object& lives = theme::AddPill(bar, "Lives", Place::Left({0, 0}, {count * pitch + 24, 52})).Owner();
    for (int life = 0; life < count; ++life) {
        const Place place = Place::Row(life, count, Vec2(pitch - 3), 3);
        // A grey outline lies under each red heart and is not handed to the manager, so hiding the
        // heart leaves the outline to show a lost life.
        ui::AddIcon(lives, "Lost", place, Icon::HeartOutline, theme::grey);
        // Appended from left to right, so the index in `Life` is the heart's position. A second
        // call for the same manager would add to the list, not replace it.
        manager.Life.push_back(ui::AddIcon(lives, "Life", place, Icon::Heart, theme::red).Owner());
    }
    return lives;
}

void AddTopLeftBar(HUD& hud, UIManager& manager, int lifeIcons) {
    Object& bar = ui::AddGroup(hud.Owner(), "TopLeftBar", Place::TopLeft({margin, 12}, {640, buttonSize.y}));
    Button& pause = theme::AddHudButton(bar, "Pause", Place::Left({0, 0}, buttonSize), Icon::Pause);
    pause.clicked.Connect(hud, &HUD::Pause);
    manager.AdTags = {theme::AddAdBadge(pause.Owner())};

    manager.textCoins = theme::AddCoinChip(bar, "Coins", Place::Left({104, 0}, {160, 52}));
    // The text is a child of the chip, and the glow has to go into the chip itself.
    manager.coinsEffect = AddCoinSparkle(*manager.textCoins->Owner().Parent());

    auto& readOuts = bar.Add<TopLeftBar>();
    readOuts.levelNum = theme::AddPill(bar, "LevelNumber", Place::Left({274, 0}, {152, 52})).Owner();
    hud.levelNum =
        ui::AddLabel(*readOuts.levelNum, "Text", Place::Fill(14, 0, 14, 0), "", theme::heading.Sized(25).OnOneLine());
    // A built level has no number, so its lives close the gap.
    const Place livesPlace = Place::Fill(CurrentMode().IsBuilt() ? 274 : 436, 0, 0, 0);
    // The mode is read once, as the HUD is built, so it must be settled by then. 274 is the level
    // pill's own left edge, and 436 is that plus its width of 152 and a gap of 10.
    readOuts.lives = AddLives(ui::AddGroup(bar, "LivesPlace", livesPlace), manager, lifeIcons);
}

void AddSpeedButton(Object& parent, const Place& place, HUD& hud, UIManager& manager) {
    Button& button = theme::AddHudButton(parent, "Speed", place, Icon::Speedometer);
    button.clicked.Connect(hud, &HUD::Speed);
    // The icon shrinks and moves up to make room for the top speed below it.
    button.Owner().Child("Icon").Get<UiRect>()->SetPlace(Place::Top({0, 8}, {32, 32}));
    manager.speedChangeBtn = ui::AddGroup(button.Owner(), "Presets", Place::Bottom({0, 9}, {56, 24}));
    // The three labels share one place, so they are readable only when one is shown at a time.
    for (const auto& [topSpeed, color] : {std::pair{"60", theme::white}, {"90", theme::gold}, {"110", theme::orange}}) {
        ui::AddLabel(*manager.speedChangeBtn, topSpeed, Place::Fill(), topSpeed,
                     theme::heading.Sized(19).Colored(color));
    }
}

void AddTopRightButtons(HUD& hud, UIManager& manager) {
    Object& panel = hud.Owner();
    // Places count from the right edge: index 0 is 16 units in and index 3 is 16 + 3 * 82 = 262,
    // with gaps of 10 between buttons.
    const auto place = [](int index) { return Place::TopRight({margin + index * 82, secondRow}, buttonSize); };
    theme::AddHudButton(panel, "Camera", place(0), Icon::Video).clicked.Connect(hud, &HUD::Camera);
    AddSpeedButton(panel, place(1), hud, manager);

    Object& steering = ui::AddGroup(panel, "SteeringSwitch", place(2));
    Button& useWheel = theme::AddHudButton(steering, "UseWheel", Place::Fill(), playPictures::WheelSymbol());
    Button& useArrows = theme::AddHudButton(steering, "UseArrows", Place::Fill(), Icon::LeftRight);
    // The two buttons fill the same slot, and each passes the steering that it switches to: 1 for
    // the wheel, 0 for the arrows. The manager gets both, to show the one that applies.
    useWheel.clicked.Connect(hud, &HUD::Controls, 1);
    useArrows.clicked.Connect(hud, &HUD::Controls, 0);
    manager.steeringcontrl_button = useWheel.Owner();
    manager.buttonscontrol_btn = useArrows.Owner();

    Button& respawn = theme::AddHudButton(panel, "Respawn", place(3), Icon::Undo);
    respawn.clicked.Connect(manager, &UIManager::ReSpawn);
    manager.respawnBtn = respawn.Owner();
}

/// Two groups of three, in the gap between the steering and the pedals.
void AddLampButtons(HUD& hud) {
    const auto addGroup = [&](std::string name, float x) -> Object& {
        // At 204 wide and centred 106 to either side, the groups leave a gap of 8 between them.
        // Three buttons of 64 with two gaps of 5 need 202.
        Object& group = ui::AddGroup(hud.Owner(), std::move(name), Place::Bottom({x, margin}, {204, 64}));
        group.SetActive(false);
        return group;
    };
    const auto add = [&](Object& group, std::string name, auto symbol, void (HUD::*action)()) {
        // The children already in the group give the next position, so the order of the calls is
        // the order on screen, and any other child would shift the buttons.
        const Place place = Place::Row(group.ChildCount(), 3, {64, 64}, 5);
        theme::AddHudButton(group, std::move(name), place, symbol).clicked.Connect(hud, action);
    };
    hud.GroupsBtns = addGroup("Indicators", -106);
    add(*hud.GroupsBtns, "LeftIndicator", Icon::ArrowLeft, &HUD::LeftIndicator);
    add(*hud.GroupsBtns, "Hazards", Icon::Warning, &HUD::DoubleIndicators);
    add(*hud.GroupsBtns, "RightIndicator", Icon::ArrowRight, &HUD::RightIndicator);
    hud.additionalControls = addGroup("Lamps", 106);
    add(*hud.additionalControls, "HeadLights", playPictures::HeadLightSymbol(), &HUD::HeadLightsBtn);
    add(*hud.additionalControls, "RearLights", Icon::Light, &HUD::Dimmer);
    add(*hud.additionalControls, "Wipers", playPictures::WiperSymbol(), &HUD::WipersBtn);
}

/// A large, round button that throbs until it is pressed. It stands beside the bus, not over it.
Object& AddPrompt(HUD& hud, std::string name, std::string caption, TexturePtr symbol, Color color,
                  void (HUD::*action)()) {
    const Place place = Place::At({0.7f, 0.53f}, {0, 0}, {108, 112});
    Button& button = theme::AddRoundButton(hud.Owner(), std::move(name), place, Icon::Power, color);
    button.clicked.Connect(hud, action);
    Object& prompt = button.Owner();
    // The round button is made with a stock icon, which is replaced here because a prompt's symbol
    // may be a painted texture.
    prompt.Child("Icon").Get<Image>()->texture = std::move(symbol);
    ui::AddLabel(prompt, "Caption", Place::Bottom({0, -34}, {200, 32}), std::move(caption), theme::overlay.Sized(22));
    prompt.Add<Animator>().AddLoop("throb", 1.1s).Scale(prompt, {{0, 1}, {0.55f, 1.08f}, {1.1f, 1}});
    return prompt;
}

void AddPrompts(HUD& hud) {
    hud.startEngine =
        AddPrompt(hud, "StartEngine", "START ENGINE", IconTexture(Icon::Power), theme::green, &HUD::StartEngine);
    hud.seatBelt =
        AddPrompt(hud, "SeatBelt", "SEAT BELT", playPictures::SeatBeltSymbol(), theme::orange, &HUD::SeatBelt);
    // Both prompts take the same place on screen, so only one may be visible, and the engine comes
    // first.
    hud.seatBelt->SetActive(false);

    Object& notice = theme::AddPill(hud.Owner(), "SeatBeltNotice", Place::Top({0, secondRow}, {320, 56})).Owner();
    ui::AddIcon(notice, "Tick", Place::Left({14, 0}, {34, 34}), Icon::CheckCircle, theme::green);
    ui::AddLabel(notice, "Text", Place::Fill(52, 0, 16, 0), "Seat belt fastened", theme::heading.Sized(26));
    notice.SetActive(false);
    hud.seatBeltNotification = notice;
}

Object& AddRearView(Object& panel) {
    const BoxStyle box{.radius = 18, .border = 2, .borderColor = theme::mist, .shadow = 8};
    Object& frame = ui::AddBox(panel, "RearView", Place::Top({0, secondRow}, {332, 192}), theme::night, box).Owner();
    ui::AddImage(frame, "Picture", Place::Fill(8), BusProperties::RearViewPicture()).box.radius = 11;
    frame.SetActive(false);
    return frame;
}

void AddKeys(Object& panel) {
    // A name that is not found would be dereferenced as null, so renaming a control means changing
    // it here too. SeatBelt is already hidden at this point, so the search has to reach inactive
    // objects.
    const auto control = [&](std::string_view name) -> Object& { return *panel.FindBelow(name); };
    auto& keyboard = panel.Add<KeyboardDriver>();
    keyboard.wheel = control("SteeringWheel").Get<SteeringWheel>();
    keyboard.Hold(control("Gas"), {Key::Up, Key::W});
    keyboard.Hold(control("Brake"), {Key::Down, Key::S, Key::Space});
    keyboard.Hold(control("SteerLeft"), {Key::Left, Key::A});
    keyboard.Hold(control("SteerRight"), {Key::Right, Key::D});
    // The two prompts share their keys as they share their place.
    keyboard.Tap(control("StartEngine"), {Key::E, Key::Enter});
    keyboard.Tap(control("SeatBelt"), {Key::E, Key::Enter});
    keyboard.Tap(control("Gear"), {Key::G});
    keyboard.Tap(control("Horn"), {Key::H});
    keyboard.Tap(control("Camera"), {Key::C});
    keyboard.Tap(control("HeadLights"), {Key::L});
    keyboard.Tap(control("Pause"), {Key::P});
}

}  // namespace

HUD& AddHud(UIManager& manager, int lifeIcons) {
    Object& panel = ui::AddGroup(manager.Owner(), "HUD");
    // The panel stays off while it is filled, and nothing in this function switches it on again.
    panel.SetActive(false);
    auto& hud = panel.Add<HUD>();

    // This comes first so that it lies beneath the controls, which would otherwise lose their
    // touches to it.
    AddCameraDragArea(hud);
    AddDrivingControls(hud, manager);
    AddTopLeftBar(hud, manager, lifeIcons);
    AddTopRightButtons(hud, manager);
    AddLampButtons(hud);
    // No mode has both.
    ui::AddGroup(panel, "MiniMap", Place::TopLeft({margin, 100}, {200, 200}));
    hud.DamageButton = ui::AddGroup(panel, "Damage", Place::TopLeft({margin, 100}, {240, 84}));
    manager.rearViewCamUI = AddRearView(panel);
    AddPrompts(hud);
    AddRadio(hud);
    AddKeys(panel);
    return hud;
}

}  // namespace kerbside::playInterface
