/*
 * Turns styled characters into positioned glyphs, and a style into the coats they are drawn in.
 * The constructor breaks the text greedily into lines, again at each smaller scale until it fits
 * or may shrink no further, then places the kept lines by alignment. Breaking works in unscaled
 * units throughout; the scale is applied only to the final size and glyphs.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/ui/Fonts.h"

namespace kerbside {
namespace {

constexpr float smallestScale = 0.4f;
constexpr float shrinkStep = 0.95f;
/// A box need not hold the empty room above the first line's capitals and below the last line's tails.
constexpr float heightSlack = 0.2f;

using Characters = std::span<const StyledCharacter>;

struct Line {
    Characters characters;
    float width = 0;
    /// Of its largest character.
    float fontSize = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

float WidthOf(const StyledCharacter& character) {
    return fonts::Advance(character.code, character.weight) * character.size;
}

// Spaces at the line's end are cut first, so they neither widen it nor shift its alignment. A line
// left empty takes `sizeIfEmpty`, so a blank line still has height.
Line Measure(Characters characters, float sizeIfEmpty) {
    while (!characters.empty() && characters.back().code == ' ') characters = characters.first(characters.size() - 1);
    Line line{characters, 0, characters.empty() ? sizeIfEmpty : 0};
    for (const StyledCharacter& character : characters) {
        line.width += WidthOf(character);
        line.fontSize = std::max(line.fontSize, character.size);
    }
    return line;
}

/// How many characters go on the first line, not counting a line end.
std::size_t FirstLineLength(Characters characters, float maxWidth, bool& splitsWord) {
    float width = 0;
    std::size_t wordStart = 0;
    // A break needs `index > 0`, so a line takes at least one character even in a box narrower
    // than a letter, and BreakLines moves on.
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index].code == '\n') return index;
        width += WidthOf(characters[index]);
        if (characters[index].code == ' ') {
            wordStart = index + 1;
        } else if (width > maxWidth && index > 0) {
            // With no space before it, the word itself must be cut. The flag is only ever set
            // here, so one cut on any line marks the whole text as not fitting.
            splitsWord |= wordStart == 0;
            return wordStart > 0 ? wordStart : index;
        }
    }
    return characters.size();
}

Paragraphs BreakLines(Characters rest, float maxWidth) {
    Paragraphs result;
    while (!rest.empty()) {
        const std::size_t length = FirstLineLength(rest, maxWidth, result.splitsWord);
        const Line& line = result.lines.emplace_back(Measure(rest.first(length), rest.front().size));
        result.size = {std::max(result.size.x, line.width), result.size.y + line.fontSize * fonts::lineHeight};
        // The line end is skipped along with its line: "a\n\nb" gives three lines, the middle one
        // empty, while "a\n" gives one.
        rest = rest.subspan(length < rest.size() && rest[length].code == '\n' ? length + 1 : length);
    }
    return result;
}

}  // namespace

TextLayout::TextLayout(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 box) {
    float scale = 1;
    Paragraphs text;
    for (;; scale *= shrinkStep) {
        // The box grows instead of the text shrinking: at scale 0.95 a width of 190 is broken as
        // 200.
        const Vec2 room = box / scale;
        text = BreakLines(characters, style.wraps ? room.x : INFINITY);
        const bool fits = !text.splitsWord && text.size.x <= room.x && text.size.y <= room.y + style.size * heightSlack;
        // The last try is at 0.95 to the 17th, about 0.418, as the next step would be 0.397. Its
        // lines are kept even if they still overflow.
        if (fits || !style.shrinksToFit || scale * shrinkStep < smallestScale) break;
    }
    size = text.size * scale;

    const int align = static_cast<int>(style.align);
    // Relies on TextAlign going row by row, three to a row: Right is 5, so column 2 and row 1 give
    // a bias of (1, 0.5).
    const Vec2 bias = Vec2(align % 3, align / 3) / 2.0f;
    float top = (box.y - size.y) * bias.y;
    for (const Line& line : text.lines) {
        Vec2 pen((box.x - line.width * scale) * bias.x, top + line.fontSize * scale * fonts::ascent);
        for (StyledCharacter character : line.characters) {
            character.size *= scale;
            // Spaces make no glyph, but the pen still moves past them.
            if (character.code > ' ') glyphs.push_back({character, pen});
            pen.x += WidthOf(character);
        }
        top += line.fontSize * scale * fonts::lineHeight;
    }
}

Color TextCoat::ColorOf(const StyledCharacter& character, Color textColor, const TextStyle& style) const {
    if (!isEdge && !character.color) return textColor;
    const Color own = isEdge ? style.edgeColor : *character.color;
    // Multiplying the alphas lets edges and coloured parts fade with the text: 0.35 under a text
    // at 0.5 gives 0.175.
    return own.WithAlpha(own.a * textColor.a);
}

std::vector<TextCoat> CoatsOf(const TextStyle& style) {
    std::vector<TextCoat> coats;
    // The shadow has the outline's width too, so that it matches the outlined shape above it.
    if (style.shadow > 0) coats.push_back({style.outline, style.shadow, true});
    if (style.outline > 0) coats.push_back({style.outline, 0, true});
    coats.emplace_back();
    return coats;
}

}  // namespace kerbside
