#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace kerbside {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono sound. Its length is known at once; its samples are made only when there is a sound card to play them.
class AudioClip {
public:
    /// Fills a silent buffer with samples from -1 to 1. It runs on a worker thread.
    using Render = std::function<void(std::vector<float>& samples)>;

    static constexpr int defaultRate = 32000;

    static AudioClipPtr Rendered(std::string name, Seconds length, Render render, int sampleRate = defaultRate);
    /// A 16-bit mono WAV file. Throws for anything else.
    static AudioClipPtr FromWav(const std::filesystem::path& path);

    const std::string& Name() const { return name; }
    Seconds Length() const { return length; }
    int SampleRate() const { return sampleRate; }
    std::vector<float> Samples() const;

private:
    std::string name;
    Seconds length{};
    int sampleRate = defaultRate;
    Render render;
};

}  // namespace kerbside
