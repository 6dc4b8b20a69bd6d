#pragma once

#include "engine/audio/AudioSource.h"

namespace kerbside {

/// Sounds the horn that the player chose, on the audio source beside it.
class TurnOffHorn : public Component {
public:
    /// Starts the horn from the beginning, even if it is still sounding.
    void TurnHornOff();

private:
    void OnStart() override;

    Ref<AudioSource> Audio;
};

}  // namespace kerbside
