#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

/// The functions of the media libraries, which are loaded at the first call. They bring dozens of other libraries with
/// them: linked in, they would hold up every launch for the sake of a video that most runs never show.
namespace kerbside::media {

/// Throws when the libraries are not installed.
void* AddressOf(const char* function);

// Left undefined, so that a `Signature` that is not a plain function type fails to compile.
template <class Signature>
struct Function;

// Splits a function type into its parts: `AVFrame*()` gives `Result` = `AVFrame*` and no
// parameters.
template <class Result, class... Parameters>
struct Function<Result(Parameters...)> {
    // Must match the exported symbol letter for letter. The compiler checks the type but not this
    // text, so a typing error shows only when the function is first called.
    const char* name;

    Result operator()(Parameters... arguments) const {
        // The address is looked up anew at each call and not kept. The cast holds because
        // `AddressOf` loads the major versions that these headers declare.
        return reinterpret_cast<Result (*)(Parameters...)>(AddressOf(name))(arguments...);
    }
};

// The leading `::` picks the C function, and `decltype` does not evaluate it, so no reference is
// left for the linker.
inline constexpr Function<decltype(::av_channel_layout_default)> av_channel_layout_default{"av_channel_layout_default"};
inline constexpr Function<decltype(::av_find_best_stream)> av_find_best_stream{"av_find_best_stream"};
inline constexpr Function<decltype(::av_find_input_format)> av_find_input_format{"av_find_input_format"};
inline constexpr Function<decltype(::av_frame_alloc)> av_frame_alloc{"av_frame_alloc"};
// Takes the address of the pointer, which is the form that `Releaser` in `MediaStream` passes.
inline constexpr Function<decltype(::av_frame_free)> av_frame_free{"av_frame_free"};
inline constexpr Function<decltype(::av_frame_unref)> av_frame_unref{"av_frame_unref"};
inline constexpr Function<decltype(::av_freep)> av_freep{"av_freep"};
inline constexpr Function<decltype(::av_get_media_type_string)> av_get_media_type_string{"av_get_media_type_string"};
inline constexpr Function<decltype(::av_log_set_level)> av_log_set_level{"av_log_set_level"};
// Its type is written out by hand, so unlike the others it does not follow a change in the header.
inline constexpr Function<void*(std::size_t)> av_malloc{"av_malloc"};
inline constexpr Function<decltype(::av_packet_alloc)> av_packet_alloc{"av_packet_alloc"};
inline constexpr Function<decltype(::av_packet_free)> av_packet_free{"av_packet_free"};
inline constexpr Function<decltype(::av_packet_unref)> av_packet_unref{"av_packet_unref"};
inline constexpr Function<decltype(::av_read_frame)> av_read_frame{"av_read_frame"};
inline constexpr Function<decltype(::av_seek_frame)> av_seek_frame{"av_seek_frame"};
inline constexpr Function<decltype(::avcodec_alloc_context3)> avcodec_alloc_context3{"avcodec_alloc_context3"};
inline constexpr Function<decltype(::avcodec_flush_buffers)> avcodec_flush_buffers{"avcodec_flush_buffers"};
inline constexpr Function<decltype(::avcodec_free_context)> avcodec_free_context{"avcodec_free_context"};
inline constexpr Function<decltype(::avcodec_open2)> avcodec_open2{"avcodec_open2"};
inline constexpr Function<decltype(::avcodec_parameters_to_context)> avcodec_parameters_to_context{
    "avcodec_parameters_to_context"};
inline constexpr Function<decltype(::avcodec_receive_frame)> avcodec_receive_frame{"avcodec_receive_frame"};
inline constexpr Function<decltype(::avcodec_send_packet)> avcodec_send_packet{"avcodec_send_packet"};
inline constexpr Function<decltype(::avformat_alloc_context)> avformat_alloc_context{"avformat_alloc_context"};
inline constexpr Function<decltype(::avformat_close_input)> avformat_close_input{"avformat_close_input"};
inline constexpr Function<decltype(::avformat_open_input)> avformat_open_input{"avformat_open_input"};
inline constexpr Function<decltype(::avio_alloc_context)> avio_alloc_context{"avio_alloc_context"};
inline constexpr Function<decltype(::avio_context_free)> avio_context_free{"avio_context_free"};
inline constexpr Function<decltype(::swr_alloc)> swr_alloc{"swr_alloc"};
inline constexpr Function<decltype(::swr_convert_frame)> swr_convert_frame{"swr_convert_frame"};
inline constexpr Function<decltype(::swr_free)> swr_free{"swr_free"};
// Takes the pointer itself, not its address, so it does not fit `Releaser`.
inline constexpr Function<decltype(::sws_freeContext)> sws_freeContext{"sws_freeContext"};
inline constexpr Function<decltype(::sws_getCachedContext)> sws_getCachedContext{"sws_getCachedContext"};
inline constexpr Function<decltype(::sws_scale)> sws_scale{"sws_scale"};

}  // namespace kerbside::media
