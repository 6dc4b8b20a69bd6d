#pragma once

#include "engine/audio/AudioSource.h"

namespace kerbside {

/// The settings of one sound, as a plain record.
struct Sound {
    bool loop = false;
    bool PlayOnAwake = false;
    AudioClipPtr clip;
    float volume = 0;
    float pitch = 0;
    float SpatialBlend = 0;
    int priority = 128;
    Ref<AudioSource> source;
};

}  // namespace kerbside
