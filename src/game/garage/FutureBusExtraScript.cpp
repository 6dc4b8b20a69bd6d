/*
 * Switches the bus's look by changing the texture of the `busMat` held by the `BusProperties` on
 * the same object, which has to be there.
 */
#include "game/garage/FutureBusExtraScript.h"

#include "game/garage/BusProperties.h"

namespace kerbside {

void FutureBusExtraScript::SetFutureBusTex(bool yes) {
    Owner().Get<BusProperties>()->busMat->texture = yes ? halloweenFutureBusTexture : regularFutureBusTexture;
}

}  // namespace kerbside
