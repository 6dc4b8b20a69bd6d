/*
 * Tells the arriving bus how many people wait at this stop, and sends them walking only if the bus
 * accepts the group.
 */
#include "game/passengers/PassengerSit.h"

#include "engine/audio/AudioSource.h"
#include "game/passengers/CharacterMove.h"
#include "game/passengers/Passengers.h"

namespace kerbside {
namespace {

constexpr Seconds doorOpeningTime = 2s;

}  // namespace

void PassengerSit::OnStart() {
    characterScripts = Owner().GetAllInChildren<CharacterMove>();
}

void PassengerSit::SetBusPose(Object& bus) {
    if (const Ref<AudioSource> sound = Owner().Get<AudioSource>()) sound->Play();
    parkArea->SetActive(false);

    const Ref<Passengers> passengers = bus.Get<Passengers>();
    // This call decides whether there is room, so the flag tested below says nothing about this
    // group until it has run.
    passengers->PassengersBoarding(static_cast<int>(characterScripts.size()));
    if (passengers->passengersBoarding) Schedule(*this, &PassengerSit::MoveCharacters, doorOpeningTime);
}

void PassengerSit::MoveCharacters() {
    for (const Ref<CharacterMove>& walker : characterScripts) walker->StartMoving();
}

}  // namespace kerbside
