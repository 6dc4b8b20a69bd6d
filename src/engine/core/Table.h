#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumName.h"

namespace kerbside {

/// A place in one of the JSON tables under `assets`. Whatever is missing or of the wrong kind throws an error that
/// names the file and the field: `levels/easy.json: levels[3].width: expected a number`.
class Table {
public:
    static Table Load(std::string_view assetName);
    static Table Parse(std::string_view json, std::string sourceName);

    bool Has(std::string_view field) const;
    Table operator[](std::string_view field) const;
    /// The entries of a list.
    std::vector<Table> Items() const;
    /// The entries of a list field, or none when the field is left out.
    std::vector<Table> ItemsOf(std::string_view field) const;
    /// The field names of a record, in alphabetical order.
    std::vector<std::string> Fields() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    /// Also checks the range, ends included.
    int Int(int min, int max) const;
    float Float(float min, float max) const;
    std::string Text() const;
    Vec2 Vector2() const;
    Vec3 Vector3() const;
    /// Written "#rrggbb".
    Color Colour() const;
    template <class E>
    E Enum() const {
        if (const auto parsed = ParseEnum<E>(Text())) return *parsed;
        Reject("unknown name \"" + Text() + "\"");
    }
    std::vector<int> Ints() const;
    std::vector<std::string> Texts() const;
    /// The value as JSON text.
    std::string Json() const;

    // A field that may be left out.
    bool BoolOr(std::string_view field, bool fallback) const { return Has(field) ? (*this)[field].Bool() : fallback; }
    int IntOr(std::string_view field, int fallback) const { return Has(field) ? (*this)[field].Int() : fallback; }
    float FloatOr(std::string_view field, float fallback) const {
        return Has(field) ? (*this)[field].Float() : fallback;
    }

    /// Throws an error about this place.
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    struct Document;
    Table(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place);

    std::shared_ptr<const Document> document;
    const nlohmann::json* value;
    std::string place;
};

}  // namespace kerbside
