#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t largestSide = 4096;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

/// Tables, comments and application data. Decoders pass over other markers in ways of their own, so one of those could
/// hide the real frame header behind a harmless one.
bool MayPrecedeFrame(std::uint32_t marker) {
    return marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker == 0xfe || (marker >= 0xe0 && marker <= 0xef);
}

/// The longer side that a JPEG file's frame header claims, or 0.
std::uint32_t JpegSide(std::string_view bytes) {
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        const bool isPadding = marker == 0xff;
        if (!isPadding && !MayPrecedeFrame(marker)) break;
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

/// The longer side that a PNG file's header claims, or 0 when something else comes first.
std::uint32_t PngSide(std::string_view bytes) {
    const bool startsWithHeader = BigEndian(bytes, 12, 4) == BigEndian("IHDR", 0, 4);
    return startsWithHeader ? std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) : 0;
}

struct Format {
    std::string_view signature;
    /// Read before decoding, because a few bytes can claim a picture that fills the memory.
    std::uint32_t (*claimedSide)(std::string_view bytes);
    /// Left to guess, the library could take the bytes for a format whose size has not been checked.
    SDL_Surface* (*load)(SDL_RWops* source);
};
const Format formats[]{{"\x89PNG", PngSide, IMG_LoadPNG_RW}, {"\xff\xd8", JpegSide, IMG_LoadJPG_RW}};

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    const auto format = std::ranges::find_if(formats, [&](auto& known) { return bytes.starts_with(known.signature); });
    const std::uint32_t side = format == std::end(formats) ? 0 : format->claimedSide(bytes);
    if (side == 0 || side > largestSide) return std::nullopt;

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const SurfacePtr decoded(format->load(source.get()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    picture.width * sizeof(Color32));
    }
    return picture;
}

void Picture::ReleaseWorkerThread() {
    SDL_TLSCleanup();
}

void Picture::SavePng(const std::filesystem::path& path) const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                                width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Fail("cannot write {}: {}", path.string(), SDL_GetError());
    }
}

}  // namespace kerbside
