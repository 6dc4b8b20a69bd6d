/*
 * Takes the horn clip from `BusProperties` once, at start, and replays that clip on each call.
 */
#include "game/sound/TurnOffHorn.h"

#include "game/garage/BusProperties.h"

namespace kerbside {

void TurnOffHorn::OnStart() {
    Audio = Owner().Get<AudioSource>();
    Audio->clip = BusProperties::hornClip;
}

void TurnOffHorn::TurnHornOff() {
    Audio->Stop();
    Audio->Play();
}

}  // namespace kerbside
