/*
 * Measures and draws single characters with FreeType. Rasterising a key sets the size, loads the
 * outline, grows it if asked, renders it and copies the result into memory of its own. Measuring
 * works in the font's own units instead, and remembers each answer. Both use the same faces, which
 * are opened on first need and whose glyph slot holds just the last character loaded, so it must
 * be read before another load.
 */
#include "engine/ui/Fonts.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

/// One for each weight, and then the icons.
constexpr std::array files{"roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                           "roboto/unhinted/RobotoTTF/Roboto-Medium.ttf", "roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                           "roboto/unhinted/RobotoTTF/Roboto-Black.ttf", "font-awesome/fontawesome-webfont.ttf"};
constexpr std::string_view folder = "/usr/share/fonts/truetype/";

/// FreeType measures in sixty-fourths of a pixel.
constexpr int unitsPerHalfPixel = 32;
/// The largest drawing that still fits a page of the atlas.
constexpr float largestSize = 600;

class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library) != 0) Fail("The font library did not start");
    }
    ~Library() { FT_Done_FreeType(library); }

    static Library& Shared() {
        static Library shared;
        return shared;
    }

    FT_Face FaceFor(char32_t code, FontWeight weight) {
        // The numeric value of the weight is an index into the files, so the two orders must
        // match. Icons ignore the weight.
        const std::size_t index = fonts::IsIcon(code) ? files.size() - 1 : static_cast<std::size_t>(weight);
        if (!faces[index]) {
            const std::string path = std::string(folder) + files[index];
            if (FT_New_Face(library, path.c_str(), 0, &faces[index]) != 0) Fail("Cannot read the font {}", path);
        }
        return faces[index];
    }

    void Grow(FT_Glyph& glyph, int halfPixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) return;
        FT_Stroker_Set(stroker, halfPixels * unitsPerHalfPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Puts the outer border in place of the glyph and frees the old shape. Without a stroker
        // the glyph keeps its plain shape.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

private:
    FT_Library library = nullptr;
    std::array<FT_Face, files.size()> faces{};
};

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are stepped by the pitch, not the width, because FreeType may pad them; the copy
        // drops the padding.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace

GlyphKey GlyphKey::Of(char32_t code, FontWeight weight, float pixels, float outlinePixels) {
    // Rounding to halves makes 20.1 and 20.2 pixels both 40, while 20.3 becomes 41.
    return {code, weight, RoundToInt(2 * std::clamp(pixels, 1.0f, largestSize)), RoundToInt(2 * outlinePixels)};
}

GlyphKey GlyphKey::OfIcon(Icon icon, float pixels) {
    const auto code = static_cast<char32_t>(icon);
    // A wide icon is made smaller so that its advance fits: one 1.25 times the font size, asked
    // for at 50 pixels, is drawn at 40. Narrow ones stay at 50.
    return Of(code, FontWeight::Regular, pixels / std::max(1.0f, fonts::Advance(code, FontWeight::Regular)));
}

float fonts::Advance(char32_t code, FontWeight weight) {
    static std::map<std::pair<char32_t, FontWeight>, float> known;
    if (const auto found = known.find({code, weight}); found != known.end()) return found->second;
    const FT_Face face = Library::Shared().FaceFor(code, weight);
    const bool loaded = FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0;
    // An advance of 1024 in an em of 2048 units gives 0.5. A character that fails to load counts
    // as 0, and that is remembered too.
    return known[{code, weight}] = loaded ? static_cast<float>(face->glyph->advance.x) / face->units_per_EM : 0;
}

GlyphBitmap fonts::Rasterise(const GlyphKey& key) {
    const FT_Face face = Library::Shared().FaceFor(key.code, key.weight);
    FT_Glyph glyph = nullptr;
    // With no resolution given, FreeType takes 72 dots per inch, which makes a point one pixel: 41
    // half pixels are 1312 units, or 20.5 pixels.
    if (FT_Set_Char_Size(face, 0, key.halfPixels * unitsPerHalfPixel, 0, 0) != 0 ||
        FT_Load_Char(face, key.code, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (key.outlineHalfPixels > 0) Library::Shared().Grow(glyph, key.outlineHalfPixels);
    // On success the outline is freed and replaced by a bitmap glyph, which is what permits the
    // cast below. On failure the outline remains, and is still released at the end.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const GlyphBitmap bitmap = drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap();
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace kerbside
