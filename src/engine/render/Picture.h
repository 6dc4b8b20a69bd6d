#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace kerbside {

/// Pixels in main memory, top row first. Alpha is not multiplied in.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    Picture(int width, int height, Color32 fill = Color::clear)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Reads a PNG or JPEG file's bytes; nothing when they are no picture, or an absurdly large one.
    static std::optional<Picture> Decode(std::string_view bytes);
    /// For a worker thread that has decoded pictures, before it ends: the library keeps a little for each thread that
    /// it met, and only lets go of it when told.
    static void ReleaseWorkerThread();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

}  // namespace kerbside
