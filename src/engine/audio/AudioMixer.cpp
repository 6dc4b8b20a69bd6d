/*
 * Turns a group's decibels into a gain factor: 0 gives 1, -20 gives 0.1, and -80 or less gives
 * exactly 0.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace kerbside {

float AudioMixer::Volume(const std::string& group) const {
    const auto found = volumes.find(group);
    return found == volumes.end() ? full : found->second;
}

float AudioMixer::Gain(const std::string& group) const {
    const float decibels = Volume(group);
    return decibels <= silent ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace kerbside
