#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace kerbside {

/// Makes its object's sound source call out now and then.
class RandomMonkeySound : public Component {
public:
    std::vector<AudioClipPtr> monkeySounds;

private:
    void OnEnable() override { Run(Chatter(Owner().Get<AudioSource>())); }
    void OnDisable() override { StopRoutines(); }

    Routine Chatter(Ref<AudioSource> monkeyVoice) {
        while (true) {
            co_await Wait(Seconds(Random::Shared().Float(10, 15)));
            monkeyVoice->PlayOneShot(Random::Shared().Pick(monkeySounds));
        }
    }
};

}  // namespace kerbside
