#pragma once

#include <map>
#include <string>

namespace kerbside {

/// The volumes of the groups that sources are routed to, in decibels: 0 is full and -80 is silent.
class AudioMixer {
public:
    static constexpr float full = 0;
    static constexpr float silent = -80;

    void SetVolume(const std::string& group, float decibels) { volumes[group] = decibels; }
    /// Full for a group that was never set.
    float Volume(const std::string& group) const;
    /// The same as a factor from 0 to 1.
    float Gain(const std::string& group) const;

private:
    std::map<std::string, float> volumes;
};

}  // namespace kerbside
