#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kerbside {

/// Speaks of what lies ahead, the first time that the bus enters its trigger.
class PlaySoundOnTrigger : public Component {
public:
    enum class Sounds {
        jungleAhead,
        raining,
        waterfall,
        fallenTree,
        riverCrossing,
        roughTerrain,
        wildRide,
        heartOfOffroad,
        monkeys,
        wildLife
    };

    struct SoundStuff {
        AudioClipPtr audio;
        Sounds sound;
    };

    Sounds currentSound = Sounds::jungleAhead;
    std::vector<SoundStuff> soundStuff;
    bool hasSoundPlayed = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
