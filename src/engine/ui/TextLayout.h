#pragma once

#include <vector>

#include "engine/ui/RichText.h"

namespace kerbside {

/// A text broken into lines, fitted and aligned in a box.
class TextLayout {
public:
    struct Glyph {
        /// With the size that it has after fitting.
        StyledCharacter character;
        /// On the baseline, from the box's top-left corner with Y DOWN.
        Vec2 pen{0};
    };

    TextLayout() = default;
    TextLayout(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 box);

    /// Without spaces and line ends.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    Vec2 Size() const { return size; }

private:
    std::vector<Glyph> glyphs;
    Vec2 size{0};
};

/// One of the coats that a text is drawn in.
struct TextCoat {
    float outline = 0;
    float drop = 0;
    /// In the edge colour instead of the text's own.
    bool isEdge = false;

    Color ColorOf(const StyledCharacter& character, Color textColor, const TextStyle& style) const;
};

/// Shadow, outline and face, as far as the style has them, bottom-most first.
std::vector<TextCoat> CoatsOf(const TextStyle& style);

}  // namespace kerbside
