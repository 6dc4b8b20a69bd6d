#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace kerbside {

class AudioSource;
class VideoFile;

/// Plays an MP4 file into a texture, in real time and with its sound. Decoding never holds up a frame, except on the
/// virtual clock, where each frame waits for it so that runs repeat. Disabling the player closes the file.
class VideoPlayer : public Component {
public:
    /// A texture with pixels of its own, over which each picture is stretched.
    TexturePtr target;
    bool loops = false;
    bool muted = false;

    /// Raised when the file has been opened, just before it starts to play.
    Event<> prepared;
    /// Raised instead, with the reason, when it is no video.
    Event<const std::string&> failed;

    /// Closes what was playing and starts preparing another file.
    void Open(std::filesystem::path path);
    void Close();

    /// False once it has reached its end.
    bool IsPlaying() const { return playing; }
    Seconds Length() const;

    /// Goes on from where it stands, or from the start after the end.
    void Play();
    void Pause();
    void Seek(Seconds time);

private:
    void OnUpdate() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override;
    void OnSuspend(bool suspended) override;

    void FinishOpening();
    void Advance();
    void ShowPicture();
    void RestartSound();

    std::stop_source closing;
    std::future<std::shared_ptr<VideoFile>> opening;
    std::shared_ptr<VideoFile> file;
    std::future<std::optional<Picture>> decoding;
    Ref<AudioSource> speaker;
    Seconds position = 0s;
    bool playing = false;
};

}  // namespace kerbside
