#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace kerbside {

/// The sound card. It only follows what `Audio` says should be heard, so the game runs the same without it.
class AudioOutput {
public:
    struct Voice {
        std::uint64_t id;
        AudioClipPtr clip;
        /// Seconds into the clip, for a voice that is new or comes back.
        float position;
        float gain;
        float pitch;
        bool loops;
    };

    /// Null when there is no sound card.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();

    /// Makes these the sounds that are heard, starting and stopping as needed.
    void Play(const std::vector<Voice>& voices);

private:
    struct Card;
    explicit AudioOutput(std::unique_ptr<Card> card);

    std::unique_ptr<Card> card;
};

}  // namespace kerbside
