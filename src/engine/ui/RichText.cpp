/*
 * Turns marked-up UTF-8 into a flat list of characters that carry their own size, weight and
 * colour. `ReadRichText` walks the text from the front: `OpenTags` takes the tags and keeps the
 * current style, and `TakeCharacter` decodes the rest. What cannot be read as a tag stays in the
 * text as it is written. `ToUtf8` goes the other way, from one code to its bytes.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>

namespace kerbside {
namespace {

constexpr char32_t replacementMark = 0xfffd;

// Leaves `text` untouched when the prefix is missing, so several prefixes can be tried in turn.
bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ReadColor(std::string_view text) {
    static const std::map<std::string_view, std::uint32_t> names{
        {"black", 0x000000},  {"blue", 0x3d8bff}, {"cyan", 0x00ffff},  {"green", 0x3ccf4e}, {"grey", 0x808080},
        {"orange", 0xffa500}, {"red", 0xff4040},  {"white", 0xffffff}, {"yellow", 0xffe030}};
    if (const auto named = names.find(text); named != names.end()) return Color::Hex(named->second);
    if (!SkipPrefix(text, "#") || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no hex digit, so "#12x456" is refused rather
    // than read in part.
    if (std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // Eight digits end in the alpha: "#ff000080" is red with an alpha of 128 / 255.
    return text.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.0f);
}

std::optional<float> ReadSize(std::string_view text, float baseSize) {
    int value = 0;
    const std::string_view unit(std::from_chars(text.begin(), text.end(), value).ptr, text.end());
    // A text without a number, or with one too large for an int, leaves `value` at 0 and is
    // refused here too.
    if (value <= 0 || (!unit.empty() && unit != "%")) return std::nullopt;
    return unit.empty() ? value : baseSize * value / 100;
}

/// The values of the tags that are open, innermost last, over the text's own.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : sizes{style.size}, weights{style.weight} {}

    StyledCharacter Style(char32_t code) const { return {code, sizes.back(), weights.back(), colors.back()}; }

    /// False when it is no tag.
    bool Read(std::string_view tag) {
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (tag == "/b") return Close(weights);
        // Taking the greater weight keeps text that is already heavier than bold from getting
        // lighter.
        if (tag == "b") return Open(weights, std::optional(std::max(weights.back(), FontWeight::Bold)));
        // Percentages refer to the text's own size, not to the enclosing tag: at a base of 20,
        // "150%" is 30 however deep it is nested.
        if (SkipPrefix(tag, "size=")) return Open(sizes, ReadSize(tag, sizes.front()));
        return SkipPrefix(tag, "color=") && Open(colors, ReadColor(tag));
    }

private:
    static bool Open(auto& values, const auto& value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    static bool Close(auto& values) {
        // The bottom entry is the text's own style and stays, so `back()` is always valid. A
        // closing tag without an opening one is still swallowed as a tag. Since each kind has its
        // own stack, tags of different kinds may close in any order.
        if (values.size() > 1) values.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<FontWeight> weights;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextStyle& style, bool readsTags) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(style);
    while (!text.empty()) {
        const std::size_t tagEnd = readsTags && text.front() == '<' ? text.find('>') : text.npos;
        // If the tag is refused, nothing has been removed and '<' is taken as an ordinary
        // character below.
        if (tagEnd != text.npos && tags.Read(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else if (SkipPrefix(text, "\r\n") || SkipPrefix(text, "\r")) {
            // The pair is tried before the lone '\r', or a Windows line end would give two line
            // breaks.
            characters.push_back(tags.Style('\n'));
        } else {
            const char32_t code = TakeCharacter(text);
            characters.push_back(tags.Style(code == '\t' ? U' ' : code));
        }
    }
    return characters;
}

std::string ToUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    // Fills in the bytes from the last, six bits at a time. For 0xe9 the second byte is 0xa9,
    // which leaves 3 for the first.
    for (int index = length - 1; index > 0; --index, code >>= 6) bytes[index] = static_cast<char>(0x80 | (code & 0x3f));
    // The shift puts as many ones at the top of the low byte as there are bytes, and the cast
    // drops the rest: for two bytes, 0x3fc0 | 3 becomes 0xc3.
    bytes[0] = static_cast<char>(0xff00 >> length | code);
    return bytes;
}

// `text` must not be empty. At least one byte is removed on every path, so loops that call this
// until the text is empty come to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading ones is the length of the sequence; 0 is plain ASCII, and 1 marks a
    // byte that cannot start a character.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementMark;

    // The shift binds first: for a length of 2 the mask is 0x1f, the five bits that the lead byte
    // carries.
    char32_t code = lead & 0x7f >> length;
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is left in place, so the character it starts is not
        // lost.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementMark;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace kerbside
