/*
 * Builds the touch controls that drive the bus. AddDrivingControls first makes one area for each
 * control from the layout and leaves it with the UIManager, then fills the areas and hands the
 * pedals, arrows and wheel to Vehicle_MobileButtons on the panel. Gear and horns bypass that
 * feeder: the lever calls the HUD, and the horns belong to a HornSelection. The object names
 * matter beyond this code, since the HUD's keyboard set-up looks several of them up.
 */
#include "content/kit/Sounds.h"
#include "content/kit/Theme.h"
#include "content/templates/play/PlayInterface.h"
#include "content/templates/play/PlayPictures.h"
#include "engine/audio/AudioSource.h"
#include "engine/vehicle/SteeringWheel.h"
#include "game/driving/ControlLayout.h"
#include "game/driving/EngineStartCheck.h"
#include "game/driving/FPSCounter3Finger.h"
#include "game/driving/HornSelection.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/driving/Vehicle_UIController.h"
#include "game/sound/AudioManager.h"
#include "game/sound/TurnOffHorn.h"

namespace kerbside::playInterface {
namespace {

constexpr Color rim = Color::white.WithAlpha(0.45f);

Object& AddArea(Object& parent, std::string name, const Rect& anchors) {
    return ui::AddGroup(parent, std::move(name), Place::Anchors(anchors.min, anchors.max));
}

/// `held` is told of each press and release.
Vehicle_UIController& AddPedal(Object& area, TexturePtr picture, const std::function<void(bool)>& held) {
    // The picture keeps its shape inside the area, while the events and the controller sit on the
    // area itself, whatever shape the layout gives it.
    ui::AddImage(area, "Picture", Place::Fill(), std::move(picture)).keepAspect = true;
    auto& fingers = area.Add<PointerEvents>();
    // Both handlers hold their own copy of `held`, which therefore outlives this call. What it
    // refers to must live as long as the pedal.
    fingers.down.Connect([held](const PointerEvent&) { held(true); });
    fingers.up.Connect([held](const PointerEvent&) { held(false); });
    return area.Add<Vehicle_UIController>();
}

Vehicle_UIController& AddArrow(Object& area, Icon icon) {
    const BoxStyle box{.radius = 40, .border = 4, .borderColor = rim};
    Object& pad = ui::AddBox(area, "Pad", Place::Bottom({0, 12}, {164, 164}), theme::glass, box).Owner();
    ui::AddIcon(pad, "Icon", Place::Fill(38), icon);
    return area.Add<Vehicle_UIController>();
}

SteeringWheel& AddWheel(Object& area) {
    ui::AddImage(area, "Picture", Place::Fill(18), playPictures::PlainWheel()).keepAspect = true;
    return area.Add<SteeringWheel>();
}

/// One end of the gear lever's travel: its letter, and over that the knob, which is returned.
Object& AddGearPosition(Object& lever, const std::string& letter, float height, Color color) {
    const Place place = Place::At({0.5f, height}, {0, 0}, {84, 63});
    // The grey letter is added first and lies under the knob, so hiding a knob uncovers the letter
    // of the gear that is not engaged.
    ui::AddLabel(lever, letter, place, letter, theme::heading.Colored(theme::grey));
    Object& knob = ui::AddImage(lever, "Knob" + letter, place, playPictures::GearKnob()).Owner();
    ui::AddLabel(knob, "Letter", Place::Fill(0, 0, 0, 4), letter, theme::heading.Colored(color));
    return knob;
}

void AddGearLever(Object& area, HUD& hud) {
    const Place place = Place::Bottom({0, 0}, {92, 150});
    ui::AddBox(area, "Housing", place, theme::night.WithAlpha(0.78f), {.radius = 26, .border = 3, .borderColor = rim});
    Object& lever = ui::AddGroup(area, "Gear", place);
    // The whole lever is one button, so a tap on either end does the same thing.
    lever.Add<Button>().clicked.Connect(hud, &HUD::Gear);
    ui::AddBox(lever, "Slot", Place::Center({10, 34}), Color::black, {.radius = BoxStyle::round});
    hud.blac_spot_D = AddGearPosition(lever, "D", 0.74f, theme::green.Shaded(1.25f));
    hud.blac_spot_R = AddGearPosition(lever, "R", 0.24f, theme::orange);
    // The lever starts in D. The knobs show the gear between them, so exactly one should be
    // visible.
    hud.blac_spot_R->SetActive(false);
}

AudioSource& AddHornButton(Object& area, std::string name, const Place& place) {
    auto& source = theme::AddHudButton(area, std::move(name), place, Icon::Horn).Owner().Add<AudioSource>();
    source.group = carSoundsGroup;
    return source;
}

/// It stands above the main horn, hidden until the player owns enough horns to fill it.
AudioSource& AddSpareHorn(Object& area, int number) {
    // The spares climb in steps of 68: number 2 is at 8 + 68 = 76 and number 3 at 144. At 60 high
    // they leave gaps of 8.
    const Place place = Place::Center({0, 8 + (number - 1) * 68}, {60, 60});
    AudioSource& source = AddHornButton(area, fmt::format("Horn{}", number), place);
    Object& button = source.Owner();
    ui::AddLabel(button, "Number", Place::BottomRight({-4, -2}, {24, 26}), std::to_string(number),
                 theme::overlay.Sized(20));
    button.Get<Button>()->clicked.Connect(source, &AudioSource::Play);
    button.SetActive(false);
    return source;
}

void AddHorns(Object& area) {
    auto& horns = area.Add<HornSelection>();
    horns.audioClips = sounds::Horns();
    horns.horn1 = AddHornButton(area, "Horn", Place::Center(theme::roundButtonSize));
    Object& button = horns.horn1->Owner();
    // Unlike the spares, whose clicks play their own source directly, the main horn's click goes
    // to TurnOffHorn.
    button.Get<Button>()->clicked.Connect(button.Add<TurnOffHorn>(), &TurnOffHorn::TurnHornOff);
    horns.horn2 = AddSpareHorn(area, 2);
    horns.horn3 = AddSpareHorn(area, 3);
}

Object& AddFrameRate(Object& parent) {
    Text& text = ui::AddLabel(parent, "FPS", Place::Top({0, 76}, {160, 28}), "", theme::overlay.Sized(20));
    text.Owner().Add<FPSCounter3Finger>().txtFps = text;
    text.Owner().SetActive(false);
    return text.Owner();
}

}  // namespace

void AddDrivingControls(HUD& hud, UIManager& manager) {
    Object& panel = ui::AddGroup(hud.Owner(), "Controls");
    const ControlLayout& layout = leftSteeringLayout;
    // The areas have to be stored before anything below runs, because the controls are added
    // through these same fields.
    manager.GasTransform = AddArea(panel, "Gas", layout.gas);
    manager.BreakTransform = AddArea(panel, "Brake", layout.brake);
    manager.SteeringTransform = AddArea(panel, "SteeringWheel", layout.wheel);
    manager.ArrowLeftTransform = AddArea(panel, "SteerLeft", layout.leftArrow);
    manager.ArrowRightTransform = AddArea(panel, "SteerRight", layout.rightArrow);
    manager.gearLever = AddArea(panel, "GearLever", layout.gear);
    manager.hornMount = AddArea(panel, "HornMount", layout.horn);

    auto& feeder = panel.Add<Vehicle_MobileButtons>();
    // The HUD hears of the gas pedal's presses and releases too, besides the controller that goes
    // to the feeder.
    feeder.gasButton = AddPedal(*manager.GasTransform, playPictures::GasPedal(), [&](bool held) { hud.Reverse(held); });
    manager.GasTransform->Add<EngineStartCheck>();
    // The handler looks up `feeder.handbrakeButton` only when the pedal is touched. The field is
    // not yet set while AddPedal runs, so the controller cannot be captured by value here.
    feeder.handbrakeButton = AddPedal(*manager.BreakTransform, playPictures::BrakePedal(),
                                      [&](bool held) { feeder.handbrakeButton->LightsOnBrake(held); });
    feeder.steeringWheel = AddWheel(*manager.SteeringTransform);
    feeder.leftButton = AddArrow(*manager.ArrowLeftTransform, Icon::ArrowLeft);
    feeder.rightButton = AddArrow(*manager.ArrowRightTransform, Icon::ArrowRight);
    feeder.FPSCounter = AddFrameRate(panel);
    AddGearLever(*manager.gearLever, hud);
    AddHorns(*manager.hornMount);
}

}  // namespace kerbside::playInterface
