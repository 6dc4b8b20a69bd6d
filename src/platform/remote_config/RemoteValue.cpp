/*
 * Reads a value's text as a number or a truth value, ignoring blanks at either end. Text that does
 * not fit throws, while a static value, which has no text to read, gives 0 or false.
 */
#include "platform/remote_config/RemoteValue.h"

#include <charconv>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

std::string Trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // For " 42 " the first and last positions are 1 and 2, so 2 - 1 + 1 = 2 characters are kept.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Equal in any letter case. Unlike the C string functions, it sees the whole text, even past a zero byte.
bool IsWord(std::string_view text, std::string_view word) {
    // Taken as unsigned because std::tolower is undefined for negative values.
    return std::ranges::equal(text, word, [](unsigned char letter, unsigned char other) {
        return std::tolower(letter) == std::tolower(other);
    });
}

template <class Number>
Number AsNumber(const RemoteValue& value, std::string_view kind) {
    Number number = 0;
    if (value.source == RemoteValue::Source::Static) return number;
    const std::string digits = Trimmed(value.text);
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12abc", or "1.5" as a whole
    // number, is caught by `stop`. The last test rejects "inf" and "nan", which parse as doubles.
    if (error != std::errc() || stop != end || !std::isfinite(number)) Fail("\"{}\" is not {}", value.text, kind);
    return number;
}

}  // namespace

std::int64_t RemoteValue::AsLong() const {
    return AsNumber<std::int64_t>(*this, "a whole number");
}

double RemoteValue::AsDouble() const {
    return AsNumber<double>(*this, "a number");
}

bool RemoteValue::AsBoolean() const {
    const std::string word = Trimmed(text);
    if (word == "1" || IsWord(word, "true")) return true;
    if (word == "0" || IsWord(word, "false") || source == Source::Static) return false;
    Fail("\"{}\" is neither True nor False", text);
}

}  // namespace kerbside
