#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Icon.h"
#include "engine/ui/TextStyle.h"

namespace kerbside {

/// One character at one size. Sizes are kept in half pixels, so that near ones share a drawing.
struct GlyphKey {
    char32_t code = 0;
    FontWeight weight = FontWeight::Regular;
    int halfPixels = 0;
    /// How far the shape is grown all round.
    int outlineHalfPixels = 0;

    static GlyphKey Of(char32_t code, FontWeight weight, float pixels, float outlinePixels = 0);
    /// At the size that fits a square of that many pixels.
    static GlyphKey OfIcon(Icon icon, float pixels);

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen, on the baseline, to the top-left corner; Y is up.
    int left = 0;
    int top = 0;
    /// Top row first.
    std::vector<std::uint8_t> coverage;
};

/// The lettering and the icon font. Each file is opened when first needed; a missing one throws. Main thread only.
namespace fonts {

/// As parts of the font size.
inline constexpr float ascent = 0.94f;
inline constexpr float lineHeight = 1.17f;

constexpr bool IsIcon(char32_t code) {
    return code >= 0xf000 && code <= 0xf2ff;
}

/// How far a character moves the pen, as a part of the font size.
float Advance(char32_t code, FontWeight weight);
GlyphBitmap Rasterise(const GlyphKey& key);

}  // namespace fonts

}  // namespace kerbside
