/*
 * Checks how rich text becomes characters with sizes and colours, and how a layout breaks and
 * shrinks them. Lines turns a layout back into text by watching for a change of pen height, so
 * that line breaks can be compared as strings.
 */
#include "engine/ui/TextLayout.h"

#include <gmock/gmock.h>

namespace kerbside {
namespace {

constexpr TextStyle fixed{.size = 20, .align = TextAlign::TopLeft, .shrinksToFit = false};

/// The glyphs, with "/" between lines.
std::string Lines(std::string_view text, float width, const TextStyle& style = fixed) {
    const TextLayout layout(ReadRichText(text, style), style, {width, 100});
    std::string lines;
    // Starting from the first glyph's height avoids a leading slash. An empty layout has no front
    // to read.
    float baseline = layout.Glyphs().empty() ? 0 : layout.Glyphs().front().pen.y;
    for (const auto& [character, pen] : layout.Glyphs()) {
        lines += (pen.y != baseline ? "/" : "") + ToUtf8(character.code);
        baseline = pen.y;
    }
    return lines;
}

TEST(TextLayoutTest, LinesBreakAtLineEndsThenSpacesAndOnlyThenInsideAWord) {
    // Spaces leave no glyph and vanish from the expected text. A width of 0 still places one glyph
    // on each line, a malformed tag is shown as written, and an undecodable byte becomes a
    // replacement character.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"", 100, ""},
        {"a\r\nb\rc\nd", 100, "a/b/c/d"},
        {"000 000 000", 80, "000000/000"},
        {"0000000000", 50, "0000/0000/00"},
        {"00", 0, "0/0"},
        {"<size=40>00</size> 00", 60, "00/00"},
        {"1<2 <size=x>", 500, "1<2<size=x>"},
        {"é€\xff\xe2", 500, "é€��"},
    };
    for (const auto& [text, width, expected] : cases) EXPECT_EQ(Lines(text, width), expected) << text;
}

TEST(TextLayoutTest, TagsNestAndClose) {
    const auto text =
        ReadRichText("<color=#ff0000>a<size=50%><color=#00ff0080>b</color>c</size></color></color>d", fixed);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, Color::Bytes(0, 255, 0, 128));
    EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(text[2].size, 10);
    // The second closing color tag has nothing left to close and is ignored, so this character has
    // no colour of its own.
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_EQ(text[3].size, 20);
}

TEST(TextLayoutTest, ATextShrinksToFitItsBoxRatherThanSplitAWord) {
    const TextStyle style{.size = 40};
    EXPECT_EQ(Lines("CONTINUE", 120, style), "CONTINUE");
    const TextLayout layout(ReadRichText("Park the bus in the marked bay", style), style, {200, 50});
    EXPECT_LE(layout.Size().x, 200);
    // The lower bound rules out shrinking much further than a box 50 high demands.
    EXPECT_THAT(layout.Size().y, testing::AllOf(testing::Gt(35), testing::Lt(56)));
}

}  // namespace
}  // namespace kerbside
