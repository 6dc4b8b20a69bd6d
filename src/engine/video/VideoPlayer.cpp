#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Background.h"
#include "engine/video/VideoFile.h"

namespace kerbside {
namespace {

/// After a suspension the video goes on from where it was.
constexpr Seconds longestStep = 0.25s;

/// Destroying a future waits for its work, so it is kept until that is over, or until the program ends.
template <class Result>
void Abandon(std::future<Result>& work) {
    static std::vector<std::future<Result>> running;
    if (work.valid()) running.push_back(std::move(work));
    std::erase_if(running, HasArrived<Result>);
}

}  // namespace

void VideoPlayer::Open(std::filesystem::path path) {
    Close();
    opening = std::async(std::launch::async, [path = std::move(path), stop = closing.get_token()] {
        return std::make_shared<VideoFile>(path, stop);
    });
}

void VideoPlayer::Close() {
    Pause();
    // Work stops only between pictures, and a large picture or a long index takes many frames.
    std::exchange(closing, {}).request_stop();
    Abandon(opening);
    Abandon(decoding);
    file.reset();
    position = 0s;
}

Seconds VideoPlayer::Length() const {
    return file ? file->Length() : 0s;
}

void VideoPlayer::Play() {
    if (!file || playing) return;
    playing = true;
    Seek(position < Length() ? position : 0s);
}

void VideoPlayer::Pause() {
    playing = false;
    RestartSound();
}

void VideoPlayer::Seek(Seconds time) {
    position = std::clamp(time, Seconds(0), Length());
    RestartSound();
}

void VideoPlayer::OnUpdate() {
    if (HasArrived(opening)) FinishOpening();
    if (playing) Advance();
    if (file && target) ShowPicture();
}

void VideoPlayer::OnDestroy() {
    if (speaker) speaker->Destroy();
}

void VideoPlayer::OnSuspend(bool suspended) {
    if (!suspended) return RestartSound();
    if (speaker) speaker->Stop();
}

void VideoPlayer::FinishOpening() {
    try {
        file = opening.get();
    } catch (const std::exception& error) {
        return failed.Raise(error.what());
    }
    prepared.Raise();
    Play();
}

void VideoPlayer::Advance() {
    position += std::min(Seconds(Time::RealDelta()), longestStep);
    if (position < Length()) return;
    playing = loops;
    Seek(loops ? 0s : Length());
}

void VideoPlayer::ShowPicture() {
    if (playing && !decoding.valid()) {
        decoding =
            std::async(std::launch::async, &VideoFile::PictureAt, file, position, target->Width(), target->Height());
    }
    if (!HasArrived(decoding)) return;
    if (std::optional<Picture> picture = decoding.get())
        target->Edit([&](Picture& shown) { shown = std::move(*picture); });
}

void VideoPlayer::RestartSound() {
    if (speaker) speaker->Stop();
    if (!playing || muted || !file->Soundtrack()) return;
    if (!speaker) speaker = Owner().Add<AudioSource>();
    speaker->ignoresListenerPause = true;
    speaker->clip = file->Soundtrack();
    // A delay that ran out this long ago starts the clip that far in.
    speaker->PlayDelayed(-position);
}

}  // namespace kerbside
