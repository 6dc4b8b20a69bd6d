#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/Fonts.h"

namespace kerbside {

struct AtlasGlyph {
    TexturePtr page;
    Rect uv;
    /// In pixels from the pen, Y up.
    Rect bounds;
};

/// Packs the characters that have been drawn into a few textures. When those are full it starts afresh.
class GlyphAtlas {
public:
    static GlyphAtlas& Shared();

    /// Valid until the next call.
    const AtlasGlyph& Find(const GlyphKey& key);

private:
    AtlasGlyph Store(const GlyphBitmap& bitmap);
    void StartPage();

    std::map<GlyphKey, AtlasGlyph> glyphs;
    TexturePtr page;
    int pageCount = 0;
    /// Where the next glyph goes on the current shelf, and the height of that shelf.
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace kerbside
