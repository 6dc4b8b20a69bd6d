#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/garage/AccessoryType.h"
#include "game/menu/Paint.h"

namespace kerbside {

class Animator;

/// Sits on every bus. It fits the player's items to the bus and switches its lamps, indicators and wipers.
/// A bus is dressed in the menu, and keeps that look when it is handed to a level.
class BusProperties : public Component {
public:
    /// The picture of the chosen steering wheel, for the driving controls. Null until a garage has shown a bus.
    static inline TexturePtr steeringImg;
    static inline AudioClipPtr hornClip;

    int myIndex = 0;
    MaterialPtr busMat;
    /// Light strips that take the paint's colours too; null on most buses.
    MaterialPtr neonMat;
    MaterialPtr busCurtain;
    /// Curtains can be chosen for it.
    bool hasCurtains = true;
    /// The paint table, for when the bus is in a level and the menu's is gone.
    std::vector<Paint> paints;
    /// One child for each wheel, which has one child for each tyre design.
    Ref<Object> tyres;
    /// One child for each flag, and for each decal.
    Ref<Object> flags, personalize;
    /// The steering wheel in the cab.
    Ref<Object> steering;

    Ref<Object> headLights, backLights, reverseLightsOn;
    Ref<Object> leftIndicator, rightIndicator;
    /// The hazard lights are on.
    bool indicatorState = false;
    /// Its object also carries the wipers' sound source.
    Ref<Animator> wipers;

    /// Chase, interior, second chase, far and parking. The last has an `Animator` whose state "sweep" circles the bus.
    std::vector<Ref<Object>> camPosition;
    /// Takes the triggers "doorOpen" and "doorClose".
    Ref<Animator> doorAnim;
    Ref<Object> dustPosition;
    /// Switched off until it is wanted; its `Camera` draws into `RearViewPicture()`.
    Ref<Object> rearViewCam;

    /// The texture that every bus's rear-view camera draws into.
    static TexturePtr RearViewPicture();

    // These show an item without storing it.
    void SetColor(int paintIndex);
    void SelectCurtain(int curtainIndex);
    /// With `notbought`, a bus that has never had a decal chosen for it shows none. The same goes for flags.
    void SelectPersonalize(int index, bool notbought);
    void SelectFlag(int index, bool notbought);
    void SelectTyres(int index);
    void SelectSteering(int index);
    void SelectHorn(int index);
    /// Shows an item of any kind without storing it.
    void Preview(AccessoryType type, int index);

    /// Shows an item and stores it as the choice.
    void SetAccessories(AccessoryType type, int index);
    /// Stores the paint as the choice, but shows plain grey.
    void SetSpecificColor(int paintIndex);
    /// Shows the stored choice of every kind, which ends any preview.
    void ApplyStoredChoices();

    void TurnHeadLightsOn();
    void TurnBackLightsOn(bool state);
    void TurnReverseLightsOn(bool state);
    void TurnOffAllLights();
    void TurnWipersOn();
    void LeftIndicator();
    void RightIndicator();
    void BothIndicators();

private:
    void OnEnable() override;

    void SetPaint(const Paint& paint);
    void SelectOptional(AccessoryType type, Object& items, int index, bool notbought) const;
    void Indicate(Object& side, Object& otherSide);
};

}  // namespace kerbside
