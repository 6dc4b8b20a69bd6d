/*
 * Serves pictures by time from one `MediaStream`, and fills the soundtrack from a second one on
 * the same file, so neither disturbs the other's position. `PictureAt` is meant for times that
 * mostly creep forward: it decodes on from where it stands, and seeks only for a step back or a
 * long jump. `lastAsked` decides between the two, while `lastGiven` tells whether a new picture is
 * due.
 */
#include "engine/video/VideoFile.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/video/MediaStream.h"

namespace kerbside {
namespace {

constexpr Seconds longestVideo = 5min;
/// A jump ahead of more than this many seconds seeks instead of decoding everything on the way.
constexpr double longestCatchUp = 1;

/// What cannot be decoded stays silent.
void DecodeSound(const std::filesystem::path& path, const std::stop_token& stop, std::vector<float>& samples) {
    MediaStream sound(path, AVMEDIA_TYPE_AUDIO, stop);
    const std::unique_ptr<SwrContext, void (*)(SwrContext*)> converter(
        media::swr_alloc(), [](SwrContext* held) { media::swr_free(&held); });
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> mono(media::av_frame_alloc(),
                                                            [](AVFrame* held) { media::av_frame_free(&held); });
    // `samples` arrives already sized. Decoding stops once it is full, and whatever is not reached
    // keeps its value.
    std::size_t filled = 0;
    while (const AVFrame* frame = filled < samples.size() ? sound.Next() : nullptr) {
        // Unreferencing also clears the format fields, so they are set again each round, and the
        // converter allocates a new buffer.
        media::av_frame_unref(mono.get());
        media::av_channel_layout_default(&mono->ch_layout, 1);
        mono->format = AV_SAMPLE_FMT_FLT;
        mono->sample_rate = AudioClip::defaultRate;
        if (media::swr_convert_frame(converter.get(), mono.get(), frame) < 0) return;
        // With 1000 places left and 1024 samples converted, only 1000 are copied.
        const std::size_t count = std::min<std::size_t>(mono->nb_samples, samples.size() - filled);
        std::copy_n(reinterpret_cast<const float*>(mono->data[0]), count, samples.begin() + filled);
        filled += count;
    }
}

}  // namespace

VideoFile::VideoFile(const std::filesystem::path& path, std::stop_token stop)
    : pictures(std::make_unique<MediaStream>(path, AVMEDIA_TYPE_VIDEO, stop)), length(pictures->Length()) {
    // Written as a negation so that a length that is not a number is refused too.
    if (!(length > 0s && length <= longestVideo)) Fail("{} is empty or too long", path.filename().string());
    // Decoding one frame proves that there is a picture; the seek then puts it back for
    // `PictureAt`.
    if (!pictures->Next()) Fail("{} has no picture", path.filename().string());
    pictures->Seek(0);
    if (!pictures->FileHas(AVMEDIA_TYPE_AUDIO)) return;
    soundtrack = AudioClip::Rendered(path.filename().string(), length, [path, stop](std::vector<float>& samples) {
        Guarded([&] { DecodeSound(path, stop, samples); });
    });
}

VideoFile::~VideoFile() {
    media::sws_freeContext(scaler);
}

std::optional<Picture> VideoFile::PictureAt(Seconds time, int width, int height) {
    const double wanted = time.count();
    const double step = wanted - std::exchange(lastAsked, wanted);
    // After 5.0, asking for 5.04 decodes onward, while 2.0 or 7.0 seeks. `lastGiven` is reset, or
    // a later picture from before a rewind would pass for current.
    if (step < 0 || step > longestCatchUp) {
        pictures->Seek(wanted);
        lastGiven = -1;
    }
    // If the frame at 0.08 was given for 0.05, asking for 0.07 gives nothing new.
    if (lastGiven >= wanted) return std::nullopt;

    const AVFrame* frame = pictures->Next();
    while (frame && pictures->TimeOf(*frame) < wanted) frame = pictures->Next();
    if (!frame) return std::nullopt;
    lastGiven = pictures->TimeOf(*frame);

    // Reuses the scaler while sizes and formats stay the same, otherwise frees it and returns
    // another, so the old pointer must be overwritten.
    scaler = media::sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                         width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return std::nullopt;
    // The scaler's vector code may write past the last pixel, so it gets a spare row.
    Picture picture(width, height + 1);
    std::uint8_t* const planes[4]{reinterpret_cast<std::uint8_t*>(picture.pixels.data())};
    // In bytes: a width of 640 gives 2560.
    const int strides[4]{width * static_cast<int>(sizeof(Color32))};
    media::sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    // Cuts the spare row off again.
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * height);
    return picture;
}

}  // namespace kerbside
