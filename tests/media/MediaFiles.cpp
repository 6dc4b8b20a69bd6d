/*
 * Makes small PNG and MP4 files from drawn pictures and a computed tone, and compares decoded
 * pictures with a colour. Mp4 adds one Track per stream to an FFmpeg container, then writes the
 * header, the packets and the trailer. That order is fixed: streams must exist before the header,
 * and the header must precede the packets. Files are written to a temporary folder and handed back
 * as bytes.
 */
#include "media/MediaFiles.h"

#include <numbers>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace kerbside::media {
namespace {

// Width and height must be even, because YUV420P stores colour at half of each.
constexpr int width = 320;
constexpr int height = 180;
constexpr int framesPerSecond = 20;
constexpr int sampleRate = 44100;

// FFmpeg reports errors as negative numbers; zero and positive results pass.
void Check(int status) {
    if (status < 0) Fail("cannot write the video: error {}", status);
}

// Adapts FFmpeg's release functions, which take the address of a pointer and clear it. The deleter
// hands over its own copy.
template <class T>
auto Owned(T* held, void (*release)(T**)) {
    return std::shared_ptr<T>(held, [release](T* released) { release(&released); });
}

/// One stream of a file that is being written, with its encoder and a frame to fill.
struct Track {
    // The order counts: describe must set up the encoder before it is opened, and the frame size
    // is known only afterwards, so the frame's buffer comes last.
    Track(AVFormatContext& file, AVCodecID codec, const std::function<void(AVCodecContext&, AVFrame&)>& describe)
        : file(file),
          encoder(Owned(avcodec_alloc_context3(avcodec_find_encoder(codec)), avcodec_free_context)),
          stream(avformat_new_stream(&file, nullptr)) {
        describe(*encoder, *frame);
        // MP4 keeps the codec's set-up data in the file header, so the encoder must be told before
        // it is opened.
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder.get(), encoder->codec, nullptr));
        Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
        // For AAC this is 1024 samples. For video it is 0, and the buffer is sized by width and
        // height.
        frame->nb_samples = encoder->frame_size;
        Check(av_frame_get_buffer(frame.get(), 0));
    }

    /// Null ends the track.
    void Write(const AVFrame* next) {
        Check(avcodec_send_frame(encoder.get(), next));
        const auto packet = Owned(av_packet_alloc(), av_packet_free);
        // An encoder may hold frames back, so one frame can yield no packet or several.
        while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
            // One unit of the encoder's time base is one picture. Set before the rescaling, it
            // also gives the last picture a length.
            if (encoder->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
            // The muxer may choose another time base for the stream. If that were 1/10000, picture
            // 3 at 1/20 would become 1500.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank, ready for the next round.
            Check(av_interleaved_write_frame(&file, packet.get()));
        }
    }

    // Must outlive the track. The container also owns the stream below.
    AVFormatContext& file;
    std::shared_ptr<AVCodecContext> encoder;
    AVStream* stream;
    std::shared_ptr<AVFrame> frame = Owned(av_frame_alloc(), av_frame_free);
};

void DescribePictures(AVCodecContext& encoder, AVFrame& frame) {
    frame.width = encoder.width = width;
    frame.height = encoder.height = height;
    frame.format = encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.time_base = {1, framesPerSecond};
}

void DescribeSound(AVCodecContext& encoder, AVFrame& frame) {
    av_channel_layout_default(&encoder.ch_layout, 1);
    av_channel_layout_default(&frame.ch_layout, 1);
    frame.format = encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder.sample_rate = sampleRate;
    encoder.time_base = {1, sampleRate};
}

// The square fills rows 30 to 59, and its left edge runs from 0 to 290 as progress goes from 0 to
// 1. It never covers the middle of the picture, which Shows looks at.
Picture WithSquare(Color color, float progress) {
    constexpr int side = 30;
    Picture picture(width, height, color);
    const int left = static_cast<int>(progress * (width - side));
    for (int y = side; y < 2 * side; ++y) std::fill_n(&picture.At(left, y), side, Color32(Color::white));
    return picture;
}

void WritePictures(Track& track, const std::vector<Color>& seconds) {
    const std::shared_ptr<SwsContext> converter(
        sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr,
                       nullptr),
        sws_freeContext);
    AVFrame& frame = *track.frame;
    const int count = static_cast<int>(seconds.size()) * framesPerSecond;
    // The timestamp is the loop counter. With two colours, picture 25 belongs to second 1 and has
    // progress 25 / 40.
    for (frame.pts = 0; frame.pts < count; ++frame.pts) {
        const Picture picture = WithSquare(seconds[frame.pts / framesPerSecond], static_cast<float>(frame.pts) / count);
        const std::uint8_t* const planes[4]{reinterpret_cast<const std::uint8_t*>(picture.pixels.data())};
        const int strides[4]{width * static_cast<int>(sizeof(Color32))};
        // The encoder may still refer to the last frame's data, which must not be overwritten;
        // this makes a copy if so.
        Check(av_frame_make_writable(&frame));
        sws_scale(converter.get(), planes, strides, 0, height, frame.data, frame.linesize);
        track.Write(&frame);
    }
    track.Write(nullptr);
}

void WriteTone(Track& track, std::int64_t seconds, int toneHz) {
    AVFrame& frame = *track.frame;
    // Whole frames only, so the tone may run over: one second takes 44 frames of 1024, or 45056
    // samples.
    for (frame.pts = 0; frame.pts < seconds * sampleRate; frame.pts += frame.nb_samples) {
        Check(av_frame_make_writable(&frame));
        auto* samples = reinterpret_cast<float*>(frame.data[0]);
        for (int index = 0; index < frame.nb_samples; ++index) {
            // Counting from the start of the track keeps the wave unbroken between frames.
            samples[index] = 0.5 * std::sin(2 * std::numbers::pi * toneHz * (frame.pts + index) / sampleRate);
        }
        track.Write(&frame);
    }
    track.Write(nullptr);
}

}  // namespace

std::string Png(Color color) {
    const TemporaryFolder folder;
    WithSquare(color, 0.5f).SavePng(folder / "picture.png");
    return ReadFile(folder / "picture.png");
}

std::string Mp4(const std::vector<Color>& seconds, int toneHz) {
    av_log_set_level(AV_LOG_ERROR);
    const TemporaryFolder folder;
    const std::filesystem::path path = folder / "video.mp4";
    AVFormatContext* opened = nullptr;
    Check(avformat_alloc_output_context2(&opened, nullptr, "mp4", path.c_str()));
    // Declared before the tracks, so it is released after them.
    const std::shared_ptr<AVFormatContext> file(opened, avformat_free_context);

    Track pictures(*file, AV_CODEC_ID_MPEG4, DescribePictures);
    std::optional<Track> sound;
    if (toneHz > 0) sound.emplace(*file, AV_CODEC_ID_AAC, DescribeSound);
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(file.get(), nullptr));
    // The pictures can all go before the sound, since the muxer sorts packets by time and the
    // trailer flushes the rest.
    WritePictures(pictures, seconds);
    if (sound) WriteTone(*sound, std::ssize(seconds), toneHz);
    Check(av_write_trailer(file.get()));
    Check(avio_closep(&file->pb));
    return ReadFile(path);
}

// A difference of 15 in each channel passes and 16 in one fails, which leaves room for lossy
// coding.
bool Shows(const Picture& picture, Color color) {
    constexpr int tolerance = 16;
    const Color32 seen = picture.At(picture.width / 2, picture.height / 2);
    const Color32 wanted = color;
    return std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <
           tolerance;
}

bool Shows(const TexturePtr& texture, Color color) {
    return texture && Shows(texture->Pixels(), color);
}

}  // namespace kerbside::media
