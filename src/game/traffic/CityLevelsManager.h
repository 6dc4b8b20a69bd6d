#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kerbside {

/// Brings a city level to life: switches its traffic on, unless the device is too weak, and makes announcements.
class CityLevelsManager : public Component {
public:
    Ref<Object> traffic;
    /// From one announcement to the next.
    Seconds randomSoundPlayTime = 45s;
    std::vector<AudioClipPtr> randomSounds;

private:
    void OnStart() override;
    void OnUpdate() override;

    Seconds currentTime = 5s;
};

}  // namespace kerbside
