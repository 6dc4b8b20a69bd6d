#include "engine/video/MediaLibraries.h"

#include <dlfcn.h>

#include <array>

#include "engine/core/Log.h"

namespace kerbside::media {
namespace {

void* Load(std::string_view name, int version) {
    const std::string file = fmt::format("lib{}.so.{}", name, version);
    void* library = dlopen(file.c_str(), RTLD_LAZY);
    if (!library) Fail("videos cannot be played without {}", file);
    return library;
}

}  // namespace

void* AddressOf(const char* function) {
    // A library is searched together with those that it needs, which covers the codecs and the utilities.
    static const std::array libraries{Load("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                      Load("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
                                      Load("swscale", LIBSWSCALE_VERSION_MAJOR)};
    for (void* library : libraries) {
        if (void* address = dlsym(library, function)) return address;
    }
    Fail("the media libraries have no {}", function);
}

}  // namespace kerbside::media
