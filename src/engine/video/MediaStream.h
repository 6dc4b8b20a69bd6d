#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stop_token>

#include "engine/video/MediaLibraries.h"

namespace kerbside {

/// Decodes the picture or the sound of an MP4 file. The file may come from anywhere, so it is read as MP4 and nothing
/// else, and can make the decoder open no other file or address.
class MediaStream {
public:
    /// Throws when the file has no such stream that can be decoded. Once asked to stop, it gives no more frames.
    MediaStream(const std::filesystem::path& path, AVMediaType type, std::stop_token stop = {});

    /// In seconds.
    double Length() const;
    bool FileHas(AVMediaType type) const;

    /// The next frame, valid until the next call; null at the end, or where the file is damaged.
    const AVFrame* Next();
    double TimeOf(const AVFrame& frame) const;
    /// Goes to the last key frame that is not after that time.
    void Seek(double seconds);

private:
    template <auto& release>
    struct Releaser {
        template <class T>
        void operator()(T* held) const {
            release(&held);
        }
    };
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
        void operator()(AVIOContext* reader) const;
    };

    void OpenContainer(const std::filesystem::path& path);

    std::unique_ptr<std::FILE, Closer> file;
    std::unique_ptr<AVIOContext, Closer> reader;
    std::unique_ptr<AVFormatContext, Releaser<media::avformat_close_input>> container;
    std::unique_ptr<AVCodecContext, Releaser<media::avcodec_free_context>> decoder;
    std::unique_ptr<AVPacket, Releaser<media::av_packet_free>> packet{media::av_packet_alloc()};
    std::unique_ptr<AVFrame, Releaser<media::av_frame_free>> frame{media::av_frame_alloc()};
    const AVStream* stream = nullptr;
    std::stop_token stop;
};

}  // namespace kerbside
