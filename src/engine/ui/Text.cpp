#include "engine/ui/Text.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiMesh.h"

namespace kerbside {
namespace {

/// As parts of the font size: the emblem's side, and the room that it takes with its gap.
constexpr float emblemSize = 1.25f;
constexpr float emblemRoom = 1.45f;

}  // namespace

/// The layout that was last drawn, and what it was made from.
struct Text::Cache {
    std::tuple<std::string, TextStyle, bool, Vec2> source;
    TextLayout layout;
};

Text::Text(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {
    color = style.color;
}

Text::~Text() = default;

std::string Text::PlainText() const {
    std::string plain;
    for (const StyledCharacter& character : ReadRichText(text, style, readsTags)) {
        if (!fonts::IsIcon(character.code)) plain += ToUtf8(character.code);
    }
    // Trimming drops the gap that an icon leaves.
    plain.erase(0, plain.find_first_not_of(' '));
    plain.erase(plain.find_last_not_of(' ') + 1);
    return plain;
}

Vec2 Text::PreferredSize() const {
    TextStyle fullSize = style;
    fullSize.shrinksToFit = false;
    return TextLayout(ReadRichText(text, style, readsTags), fullSize, UiFrame::Of(Owner()).area.Size()).Size();
}

void Text::Draw(UiMesh& mesh, const Rect& area) {
    const float indent = emblem ? style.size * emblemRoom : 0;
    const Vec2 box = area.Size() - Vec2(indent, 0);
    if (const auto source = std::tie(text, style, readsTags, box); !cache || cache->source != source) {
        cache = std::make_unique<Cache>(source, TextLayout(ReadRichText(text, style, readsTags), style, box));
    }

    if (emblem && !cache->layout.Glyphs().empty()) {
        const Vec2 size(style.size * emblemSize);
        const Vec2 corner(area.min.x + cache->layout.Glyphs().front().pen.x, area.Center().y - size.y / 2);
        mesh.Use(emblem);
        mesh.AddRect({corner, corner + size}, {Vec2(0), Vec2(1)}, Color::white.WithAlpha(color.a));
    }

    const float pixels = mesh.PixelsPerUnit();
    for (const TextCoat& coat : CoatsOf(style)) {
        for (const auto& [character, pen] : cache->layout.Glyphs()) {
            const AtlasGlyph& glyph = GlyphAtlas::Shared().Find(
                GlyphKey::Of(character.code, character.weight, character.size * pixels, coat.outline * pixels));
            // A baseline on a pixel's edge keeps the letters sharp; leaving X alone keeps them evenly spaced.
            const Vec2 at(area.min.x + indent + pen.x, mesh.Snapped({0, area.max.y - pen.y - coat.drop}).y);
            mesh.Use(glyph.page);
            mesh.AddRect({at + glyph.bounds.min / pixels, at + glyph.bounds.max / pixels}, glyph.uv,
                         coat.ColorOf(character, color, style));
        }
    }
}

}  // namespace kerbside
