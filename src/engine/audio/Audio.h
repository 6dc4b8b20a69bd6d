#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace kerbside {

class AudioOutput;
class AudioSource;

/// Keeps time for every sound, in real time, and plays them when it has a sound card. The engine owns it.
class Audio : public Current<Audio> {
public:
    Audio();
    ~Audio();

    static AudioMixer& MainMixer() { return Get().mixer; }
    /// A paused listener hears nothing, and every sound stands still.
    static void SetListenerPaused(bool paused) { Get().listenerPaused = paused; }
    static bool IsListenerPaused() { return Get().listenerPaused; }

    /// Until this is called, and when there is no sound card, all is silent.
    void OpenOutput();
    /// The engine's call once a frame.
    void Update(float realSeconds, bool isSuspended);

private:
    friend class AudioSource;

    AudioMixer mixer;
    std::vector<Ref<AudioSource>> sounding;
    std::unique_ptr<AudioOutput> output;
    bool listenerPaused = false;
};

}  // namespace kerbside
