/*
 * Reads JSON tables through small cursors, each holding one value and the path that led to it.
 * `Load` and `Parse` build a document, `operator[]` and `Items` step inward to new cursors, and
 * the typed readers either convert the value or end in `Reject`. Cursors from one document share
 * it, and nothing changes it after parsing, so their raw pointers into it stay valid.
 */
#include "engine/core/Table.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace kerbside {

struct Table::Document {
    std::string sourceName;
    nlohmann::json root;
};

// `value` must lie inside `document->root`: only its address is kept, and the shared pointer is
// what keeps that tree alive.
Table::Table(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place)
    : document(std::move(document)), value(&value), place(std::move(place)) {}

Table Table::Load(std::string_view assetName) {
    return Parse(ReadFile(AssetPath(assetName)), std::string(assetName));
}

Table Table::Parse(std::string_view json, std::string sourceName) {
    const auto document = std::make_shared<Document>();
    document->sourceName = std::move(sourceName);
    try {
        document->root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        Fail("{}: {}", document->sourceName, error.what());
    }
    return {document, document->root, ""};
}

void Table::Reject(std::string_view problem) const {
    // At the root `place` is empty, so its separator is left out too.
    Fail("{}: {}{}{}", document->sourceName, place, place.empty() ? "" : ": ", problem);
}

// Also false when the value is not a record, since `contains` finds no keys in anything else.
bool Table::Has(std::string_view field) const {
    return value->contains(field);
}

Table Table::operator[](std::string_view field) const {
    if (!value->is_object()) Reject("expected a record");
    if (!Has(field)) Reject(fmt::format("the field \"{}\" is missing", field));
    // From `levels[3]`, the field `width` gives the place `levels[3].width`; from the root there
    // is no leading dot.
    return {document, value->at(field), fmt::format("{}{}{}", place, place.empty() ? "" : ".", field)};
}

std::vector<Table> Table::Items() const {
    if (!value->is_array()) Reject("expected a list");
    std::vector<Table> items;
    // `items.size()` is read before the push, so it is the index of this entry: 0 for the first.
    for (const auto& item : *value) items.push_back({document, item, fmt::format("{}[{}]", place, items.size())});
    return items;
}

std::vector<Table> Table::ItemsOf(std::string_view field) const {
    return Has(field) ? (*this)[field].Items() : std::vector<Table>();
}

std::vector<std::string> Table::Fields() const {
    if (!value->is_object()) Reject("expected a record");
    std::vector<std::string> fields;
    for (const auto& item : value->items()) fields.push_back(item.key());
    return fields;
}

bool Table::Bool() const {
    if (!value->is_boolean()) Reject("expected true or false");
    return value->get<bool>();
}

int Table::Int() const {
    return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Table::Int(int min, int max) const {
    // A number written 3.0 is parsed as floating point and is refused here.
    if (!value->is_number_integer()) Reject("expected a whole number");
    // Compared before narrowing, so 3000000000 is rejected instead of being wrapped into an `int`.
    if (*value < min || *value > max) Reject(fmt::format("expected a number from {} to {}", min, max));
    return value->get<int>();
}

float Table::Float() const {
    if (!value->is_number()) Reject("expected a number");
    const auto number = value->get<float>();
    // A number may fit a double and still overflow a float: 1e300 becomes infinite and stops here.
    if (!std::isfinite(number)) Reject("the number is too large");
    return number;
}

float Table::Float(float min, float max) const {
    const float number = Float();
    if (number < min || number > max) Reject(fmt::format("expected a number from {} to {}", min, max));
    return number;
}

std::string Table::Text() const {
    if (!value->is_string()) Reject("expected a text");
    return value->get<std::string>();
}

Vec2 Table::Vector2() const {
    const std::vector<Table> items = Items();
    if (items.size() != 2) Reject("expected two numbers");
    return {items[0].Float(), items[1].Float()};
}

Vec3 Table::Vector3() const {
    const std::vector<Table> items = Items();
    if (items.size() != 3) Reject("expected three numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color Table::Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The parse must stop exactly at the end of the text. In "#ffc8zz" it stops at the first z, so
    // the text is rejected even though some digits were read.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        Reject("expected a colour like \"#ffc832\"");
    }
    return Color::Hex(rgb);
}

std::vector<int> Table::Ints() const {
    std::vector<int> numbers;
    for (const Table& item : Items()) numbers.push_back(item.Int());
    return numbers;
}

std::vector<std::string> Table::Texts() const {
    std::vector<std::string> texts;
    for (const Table& item : Items()) texts.push_back(item.Text());
    return texts;
}

std::string Table::Json() const {
    return value->dump();
}

}  // namespace kerbside
