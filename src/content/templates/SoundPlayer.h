#pragma once

#include "engine/core/Object.h"
#include "game/sound/AudioClips.h"

namespace kerbside {

class AudioSource;

/// The template of the `AudioManager` with its four channels.
void BuildSoundPlayer(Object& object);
AudioClips MakeAudioClips();

/// A source for an effect of the drive, which the pause screen silences.
AudioSource& AddCarSound(Object& object, std::string_view effect, float volume);

}  // namespace kerbside
