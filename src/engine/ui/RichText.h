#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace kerbside {

/// A character with the look that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    /// Empty for the text's own colour.
    std::optional<Color> color;
};

/// Decodes UTF-8 and reads the tags. Every kind of line end becomes "\n"; a tag that makes no sense is left as text.
std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextStyle& style, bool readsTags = true);

std::string ToUtf8(char32_t code);
/// Removes the first character of a text that is not empty, and returns it; a stray byte gives the replacement mark.
char32_t TakeCharacter(std::string_view& text);

}  // namespace kerbside
