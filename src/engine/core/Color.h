/*
 * Holds colours in two forms, floats for arithmetic and bytes for storage. A `Color` turns into a
 * `Color32` implicitly, clamped and rounded, while the way back must be asked for with `ToColor`.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace kerbside {

/// A colour as the screen shows it, each channel from 0 to 1. Alpha is not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // `0xFF8000` gives red 255, green 128 and blue 0. Bits above the lowest 24 are masked off, and
    // alpha is 1.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const {
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }
    // Tints channel by channel, alpha included, without clamping.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    // Only declared here, since `Color` is incomplete inside its own body; the values follow below
    // it.
    static const Color white, black, clear;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour with one byte a channel, as vertices and pictures store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(Color color) : Color32(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}

    constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float channel) {
        // The added half makes the cast round to nearest: 0.5 becomes 128, and 1 becomes 255.5,
        // cut to 255. Clamping first keeps the result within a byte.
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
};

}  // namespace kerbside
