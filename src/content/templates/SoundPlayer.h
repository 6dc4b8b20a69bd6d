#pragma once

#include "engine/core/Object.h"
#include "game/sound/AudioClips.h"

namespace kerbside {

/// The template of the `AudioManager` with its four channels.
void BuildSoundPlayer(Object& object);
AudioClips MakeAudioClips();

}  // namespace kerbside
