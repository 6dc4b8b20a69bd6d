/*
 * Pulls decoded frames out of one stream of a file. The constructor opens the container over its
 * own `Read` and `SeekInFile` callbacks, picks a stream and opens its decoder; `Next` then feeds
 * packets to the decoder until a frame comes out. `Seek` moves the container and empties the
 * decoder, which must happen together. The container reads through the reader and the reader
 * through the file, so they are released in that order.
 */
#include "engine/video/MediaStream.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

constexpr int readSize = 1 << 16;
// 9,437,184 pixels. The decoder refuses larger pictures, which bounds the memory that a frame can
// take.
constexpr int mostPixels = 4096 * 2304;

// A short read is passed on as it is. Zero bytes must become `AVERROR_EOF`, and a read error ends
// the stream in the same way.
int Read(void* file, std::uint8_t* buffer, int size) {
    const std::size_t count = std::fread(buffer, 1, size, static_cast<std::FILE*>(file));
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

// A question for the file's size (`AVSEEK_SIZE`) is answered with -1, meaning unsupported. The
// force flag is stripped because `fseek` knows only the plain origins.
std::int64_t SeekInFile(void* opaque, std::int64_t offset, int from) {
    auto* file = static_cast<std::FILE*>(opaque);
    return (from & AVSEEK_SIZE) || std::fseek(file, offset, from & ~AVSEEK_FORCE) != 0 ? -1 : std::ftell(file);
}

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace

// The library may have replaced the buffer since it was handed over, so the current one is freed,
// and before the context that points to it.
void MediaStream::Closer::operator()(AVIOContext* reader) const {
    media::av_freep(&reader->buffer);
    media::avio_context_free(&reader);
}

MediaStream::MediaStream(const std::filesystem::path& path, AVMediaType type, std::stop_token stop)
    : stop(std::move(stop)) {
    media::av_log_set_level(AV_LOG_QUIET);
    OpenContainer(path);

    const AVCodec* codec = nullptr;
    const int index = media::av_find_best_stream(container.get(), type, -1, -1, &codec, 0);
    if (index < 0)
        Fail("{} has no {} that can be played", path.filename().string(), media::av_get_media_type_string(type));
    stream = container->streams[index];
    decoder.reset(media::avcodec_alloc_context3(codec));
    // Has to be set before the decoder is opened.
    decoder->max_pixels = mostPixels;
    if (media::avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
        media::avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        Fail("{} cannot be decoded", path.filename().string());
    }
}

void MediaStream::OpenContainer(const std::filesystem::path& path) {
    // The `error_code` overload makes a missing path count as no file instead of throwing.
    if (std::error_code error; std::filesystem::is_regular_file(path, error))
        file.reset(std::fopen(path.c_str(), "rb"));
    if (!file) Fail("cannot read {}", path.string());
    reader.reset(media::avio_alloc_context(static_cast<unsigned char*>(media::av_malloc(readSize)), readSize, 0,
                                           file.get(), Read, nullptr, SeekInFile));

    // A raw pointer, since a failed open frees the context itself; `container` takes it over only
    // after success.
    AVFormatContext* opening = media::avformat_alloc_context();
    opening->pb = reader.get();
    opening->io_open = RefuseToOpen;
    if (media::avformat_open_input(&opening, nullptr, media::av_find_input_format("mp4"), nullptr) < 0) {
        Fail("{} is not an MP4 file", path.filename().string());
    }
    container.reset(opening);
}

double MediaStream::Length() const {
    return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
}

bool MediaStream::FileHas(AVMediaType type) const {
    const auto isOfType = [type](const AVStream* other) { return other->codecpar->codec_type == type; };
    return std::any_of(container->streams, container->streams + container->nb_streams, isOfType);
}

const AVFrame* MediaStream::Next() {
    while (!stop.stop_requested()) {
        const int status = media::avcodec_receive_frame(decoder.get(), frame.get());
        // `EAGAIN` means that the decoder wants another packet. Any other failure, the end
        // included, gives null.
        if (status != AVERROR(EAGAIN)) return status == 0 ? frame.get() : nullptr;

        if (media::av_read_frame(container.get(), packet.get()) < 0) {
            // No packet asks the decoder for the frames that it still holds.
            if (media::avcodec_send_packet(decoder.get(), nullptr) < 0) return nullptr;
        } else if (packet->stream_index == stream->index) {
            media::avcodec_send_packet(decoder.get(), packet.get());
        }
        media::av_packet_unref(packet.get());
    }
    return nullptr;
}

double MediaStream::TimeOf(const AVFrame& decoded) const {
    return static_cast<double>(decoded.best_effort_timestamp) * av_q2d(stream->time_base);
}

void MediaStream::Seek(double seconds) {
    const auto timestamp = static_cast<std::int64_t>(seconds / av_q2d(stream->time_base));
    media::av_seek_frame(container.get(), stream->index, timestamp, AVSEEK_FLAG_BACKWARD);
    // Drops frames from before the jump, and lets a decoder that was drained at the end accept
    // packets again.
    media::avcodec_flush_buffers(decoder.get());
}

}  // namespace kerbside
