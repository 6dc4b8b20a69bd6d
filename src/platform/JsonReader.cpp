/*
 * Guards the way in for JSON from outside: a cheap scan for size and nesting comes before the real
 * parse, and a reader is made only for an object. The scan does not check syntax, which is left to
 * `Table::Parse`.
 */
#include "platform/JsonReader.h"

#include "engine/core/Log.h"

namespace kerbside {
namespace {

constexpr std::size_t maxBytes = 1 << 20;
constexpr int maxDepth = 64;

}  // namespace

JsonReader::JsonReader(Table object) : object(std::move(object)) {
    // Only an object has fields, so this refuses anything else.
    this->object.Fields();
}

JsonReader JsonReader::Parse(std::string_view text, std::string name) {
    if (!IsWithinLimits(text)) Fail("{}: too long or too deeply nested", name);
    return JsonReader(Table::Parse(text, std::move(name)));
}

bool JsonReader::IsWithinLimits(std::string_view text) {
    if (text.size() > maxBytes) return false;
    int depth = 0;
    bool isQuoted = false;
    // Stops at the 65th open bracket, so 64 levels pass.
    for (std::size_t index = 0; index < text.size() && depth <= maxDepth; ++index) {
        const char letter = text[index];
        if (letter == '"') isQuoted = !isQuoted;
        // An escaped character is skipped, so the quote in `"a\"[b"` does not end the string and
        // the bracket is not counted.
        if (isQuoted && letter == '\\') ++index;
        if (!isQuoted && (letter == '[' || letter == '{')) ++depth;
        if (!isQuoted && (letter == ']' || letter == '}')) --depth;
    }
    return depth <= maxDepth;
}

bool JsonReader::Gives(std::string_view field) const {
    return object.Has(field) && object[field].Json() != "null";
}

}  // namespace kerbside
