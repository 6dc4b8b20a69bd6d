#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/audio/AudioClip.h"
#include "engine/render/Picture.h"

struct SwsContext;

namespace kerbside {

class MediaStream;

/// An open MP4 file. Its calls take a while, so a `VideoPlayer` makes them on a worker thread, one at a time.
class VideoFile {
public:
    /// Throws when the file is no video. A request to stop makes the call that is running return soon.
    explicit VideoFile(const std::filesystem::path& path, std::stop_token stop = {});
    ~VideoFile();

    Seconds Length() const { return length; }
    /// Null for a silent video.
    const AudioClipPtr& Soundtrack() const { return soundtrack; }

    /// The picture for that moment, scaled to a size; nothing when the last one given still stands.
    std::optional<Picture> PictureAt(Seconds time, int width, int height);

private:
    std::unique_ptr<MediaStream> pictures;
    SwsContext* scaler = nullptr;
    Seconds length;
    AudioClipPtr soundtrack;
    double lastAsked = 0;
    double lastGiven = -1;
};

}  // namespace kerbside
