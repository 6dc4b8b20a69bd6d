/*
 * Stands the bus at its stop, waits three seconds for the doors, then plays the announcement and
 * starts the drop. The bus's passengers are looked up first, because the delayed step relies on
 * them.
 */
#include "game/passengers/PassengerDrop.h"

#include "game/passengers/Passengers.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

constexpr Seconds doorOpeningTime = 3s;

}  // namespace

void PassengerDrop::SetBusPose(Object& bus) {
    parkArea->SetActive(false);
    bus.SetWorldPose(busPose->WorldPose());
    passengers = bus.Get<Passengers>();
    Schedule(*this, &PassengerDrop::DropCharacters, doorOpeningTime);
}

void PassengerDrop::DropCharacters() {
    AudioManager::Instance()->PlayVoiceOver(reachedDestination);
    passengers->StartDropping(finalStop);
}

}  // namespace kerbside
