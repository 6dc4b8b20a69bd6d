/*
 * Packs glyph drawings into pages, left to right along shelves, and remembers where each one lies.
 * A new glyph is rasterised, stored at the cursor and then entered in the map. A full page leads
 * to a new one, and going past the page limit forgets all the glyphs, so that they are drawn again
 * when next needed.
 */
#include "engine/ui/GlyphAtlas.h"

namespace kerbside {
namespace {

constexpr int pageSize = 1024;
constexpr int mostPages = 4;
/// Clear pixels round each glyph, which its edge fades into.
constexpr int margin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas shared;
    return shared;
}

const AtlasGlyph& GlyphAtlas::Find(const GlyphKey& key) {
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // Stored before its entry is made, because storing may clear the map.
    AtlasGlyph glyph = Store(fonts::Rasterise(key));
    return glyphs[key] = std::move(glyph);
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = glm::min(glm::ivec2(bitmap.width, bitmap.height) + 2 * margin, pageSize);
    if (cursor.x + size.x > pageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!page || cursor.y + size.y > pageSize) StartPage();

    const glm::ivec2 corner = cursor;
    page->Edit([&](Picture& picture) {
        for (int y = 0; y < size.y - 2 * margin; ++y) {
            for (int x = 0; x < size.x - 2 * margin; ++x) {
                picture.At(corner.x + margin + x, corner.y + margin + y).a = bitmap.coverage[y * bitmap.width + x];
            }
        }
    });
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);

    // A 10 by 12 bitmap with its top at 11 takes 14 rows with margins, so its bounds start at 11 +
    // 1 - 14 = -2.
    const Vec2 bottomLeft(bitmap.left - margin, bitmap.top + margin - size.y);
    return {page,
            {Vec2(corner) / Vec2(pageSize), Vec2(corner + size) / Vec2(pageSize)},
            {bottomLeft, bottomLeft + Vec2(size)}};
}

void GlyphAtlas::StartPage() {
    if (++pageCount > mostPages) {
        glyphs.clear();
        pageCount = 1;
    }
    page = Texture::From(Picture(pageSize, pageSize, Color::white.WithAlpha(0)));
    page->mipmaps = false;
    cursor = {0, 0};
    shelfHeight = 0;
}

}  // namespace kerbside
