/*
 * Dresses a bus in its items and works its lights, wipers and indicators. Preview changes only the
 * bus, SetAccessories also stores the choice, and ApplyStoredChoices replays what is stored
 * through the same Select methods. Preferences are looked up by myIndex, which must therefore be
 * set first. The indicators share indicatorState, set when BothIndicators lights both sides and
 * cleared when they go out or one side takes over.
 */
#include "game/garage/BusProperties.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "game/garage/Customization.h"
#include "game/garage/Garage.h"
#include "game/menu/MainMenu.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr Color primerGrey = Color::Bytes(168, 168, 168);
constexpr Color sunBlind = Color::Bytes(0, 0, 0, 200);

void ShowOnly(Object& items, int index) {
    // The index must name an existing child; the others are told apart from it by address.
    const Object& wanted = items.Child(index);
    for (const Ref<Object>& item : items.Children()) item->SetActive(&*item == &wanted);
}

void Toggle(Object& object) {
    object.SetActive(!object.IsActive());
}

}  // namespace

TexturePtr BusProperties::RearViewPicture() {
    // Created on the first call and shared by all buses from then on.
    static const TexturePtr picture = Texture::Target(384, 216);
    return picture;
}

void BusProperties::OnEnable() {
    if (Scenes::ActiveName() == "MainMenu") {
        // The place among the siblings serves as the bus's number, and must be known before the
        // stored choices are looked up. In other scenes neither the number nor the look is touched
        // here.
        myIndex = Owner().SiblingIndex();
        ApplyStoredChoices();
    }
    leftIndicator->SetActive(false);
    rightIndicator->SetActive(false);
}

void BusProperties::SetColor(int paintIndex) {
    // The menu's paints take precedence; without a menu the bus falls back on its own list.
    SetPaint((MainMenu::instance ? MainMenu::instance->paint : paints).at(paintIndex));
}

void BusProperties::SetPaint(const Paint& paint) {
    busMat->SetColor("_Color", paint.col1);
    busMat->SetColor("_ColOut", paint.col2);
    busMat->SetColor("_ColIn", paint.col3);
    if (neonMat) neonMat->SetColor("_ColIn", paint.col3);
}

// Shows grey whatever the index, which is only stored. The paint itself appears once the stored
// choices are applied.
void BusProperties::SetSpecificColor(int paintIndex) {
    SetPaint({primerGrey, primerGrey, primerGrey});
    Preferences::SetInt(KindOf(AccessoryType::Paint).ChoiceKey(myIndex), paintIndex);
}

void BusProperties::SelectCurtain(int curtainIndex) {
    if (!hasCurtains) return;
    // Curtain 0 is the plain dark blind and has no picture, so the pictures are shifted by one:
    // curtain 3 uses curtains[2].
    const bool hasPicture = curtainIndex != 0;
    busCurtain->texture = hasPicture ? Garage::instance->curtains.at(curtainIndex - 1) : nullptr;
    busCurtain->SetColor("_Color", hasPicture ? Color::white : sunBlind);
}

void BusProperties::SelectPersonalize(int index, bool notbought) {
    SelectOptional(AccessoryType::Personalize, *personalize, index, notbought);
}

void BusProperties::SelectFlag(int index, bool notbought) {
    SelectOptional(AccessoryType::Flag, *flags, index, notbought);
}

// Choice gives 0 when nothing is stored, which would put the first flag or decal on a bus that
// never had one chosen. With notbought set, as in ApplyStoredChoices, such a bus shows none.
// Preview passes false, so a tapped item is seen even before any choice exists.
void BusProperties::SelectOptional(AccessoryType type, Object& items, int index, bool notbought) const {
    ShowOnly(items, index);
    if (notbought && !KindOf(type).HasChoice(myIndex)) items.Child(index).SetActive(false);
}

void BusProperties::SelectTyres(int index) {
    // Each wheel carries its own full set of tyres, so the same index is shown on every one.
    for (const Ref<Object>& wheel : tyres->Children()) ShowOnly(*wheel, index);
}

void BusProperties::SelectSteering(int index) {
    steeringImg = Garage::instance ? Garage::instance->steerings.at(index) : nullptr;
}

void BusProperties::SelectHorn(int index) {
    // An index out of range changes nothing, and an empty slot keeps the earlier clip.
    if (!Garage::instance || index < 0 || index >= std::ssize(Garage::instance->hornClips)) return;
    if (const AudioClipPtr clip = Garage::instance->hornClips[index]) hornClip = clip;
    if (Customization::instance) Customization::instance->SelectHorn(index);
}

void BusProperties::Preview(AccessoryType type, int index) {
    switch (type) {
        case AccessoryType::Paint: return SetColor(index);
        case AccessoryType::Steering: return SelectSteering(index);
        case AccessoryType::Tyre: return SelectTyres(index);
        case AccessoryType::Flag: return SelectFlag(index, false);
        case AccessoryType::Personalize: return SelectPersonalize(index, false);
        case AccessoryType::Horn: return SelectHorn(index);
        case AccessoryType::Curtain: return SelectCurtain(index);
    }
}

// For the steering and the horn the key ignores myIndex, so the choice holds for all buses.
void BusProperties::SetAccessories(AccessoryType type, int index) {
    Preview(type, index);
    Preferences::SetInt(KindOf(type).ChoiceKey(myIndex), index);
}

void BusProperties::ApplyStoredChoices() {
    const auto choice = [this](AccessoryType type) { return KindOf(type).Choice(myIndex); };
    SetColor(choice(AccessoryType::Paint));
    SelectCurtain(choice(AccessoryType::Curtain));
    SelectPersonalize(choice(AccessoryType::Personalize), true);
    SelectFlag(choice(AccessoryType::Flag), true);
    SelectTyres(choice(AccessoryType::Tyre));
    SelectSteering(choice(AccessoryType::Steering));
    SelectHorn(choice(AccessoryType::Horn));
}

void BusProperties::TurnHeadLightsOn() {
    Toggle(*headLights);
}

void BusProperties::TurnBackLightsOn(bool state) {
    backLights->SetActive(state);
}

void BusProperties::TurnReverseLightsOn(bool state) {
    reverseLightsOn->SetActive(state);
}

// Sets rather than toggles, so a second call has no effect. The indicators are not included.
void BusProperties::TurnOffAllLights() {
    for (const Ref<Object>& lights : {headLights, backLights, reverseLightsOn}) lights->SetActive(false);
}

void BusProperties::TurnWipersOn() {
    // The sound copies the new state of the wipers instead of toggling its own, so the two cannot
    // drift apart.
    const bool on = !wipers->IsEnabled();
    wipers->SetEnabled(on);
    wipers->Owner().Get<AudioSource>()->SetEnabled(on);
}

void BusProperties::LeftIndicator() {
    Indicate(*leftIndicator, *rightIndicator);
}

void BusProperties::RightIndicator() {
    Indicate(*rightIndicator, *leftIndicator);
}

void BusProperties::Indicate(Object& side, Object& otherSide) {
    // When both sides blink, pressing left keeps left on and puts out right; a plain toggle would
    // leave both dark. Otherwise pressing a lit side switches it off, and pressing a dark one
    // switches it on.
    side.SetActive(indicatorState || !side.IsActive());
    indicatorState = false;
    otherSide.SetActive(false);
}

void BusProperties::BothIndicators() {
    const bool isLeftOn = leftIndicator->IsActive();
    // With both sides alike, both are flipped: off becomes on, and on becomes off. With only one
    // lit, indicatorState was cleared by Indicate, so it turns true and both come on.
    indicatorState = isLeftOn == rightIndicator->IsActive() ? !isLeftOn : !indicatorState;
    // Both start afresh, so that they blink in step.
    for (const Ref<Object>& side : {leftIndicator, rightIndicator}) {
        side->SetActive(false);
        side->SetActive(indicatorState);
    }
}

}  // namespace kerbside
