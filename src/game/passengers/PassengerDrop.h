#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kerbside {

class Passengers;

/// A drop-off stop. It sits on the trigger tagged "DropPassengers". The level is won once everybody has got off.
class PassengerDrop : public Component {
public:
    /// Where the bus is put.
    Ref<Object> busPose;
    /// The marked bay.
    Ref<Object> parkArea;
    /// The path along which people walk away.
    Ref<Object> finalStop;
    AudioClipPtr reachedDestination;

    /// The bus has arrived.
    void SetBusPose(Object& bus);

private:
    void DropCharacters();

    Ref<Passengers> passengers;
};

}  // namespace kerbside
