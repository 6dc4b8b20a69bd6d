/*
 * Holds the settings as one JSON tree, built from the shipped file with the optional file merged
 * over it. Overrides go through `Parse` and then `Merge`, which checks types and number ranges
 * before it stores a value. The getters walk the tree with `Find`, and those for a single value
 * give the fallback when the setting is missing or has another type. `Override` changes the same
 * tree, so later reads see it.
 */
#include "platform/AppSettings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Assets.h"
#include "platform/JsonReader.h"

namespace kerbside {
namespace {

using nlohmann::json;

json Parse(std::string_view text, const std::string& source) {
    if (!JsonReader::IsWithinLimits(text)) Fail("{}: too long or too deeply nested", source);
    try {
        json document = json::parse(text);
        if (!document.is_object()) Fail("{}: expected an object", source);
        return document;
    } catch (const json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte);
        Fail("{}: malformed JSON on line {}", source, std::ranges::count(before, '\n') + 1);
    } catch (const json::exception&) {
        Fail("{}: a number is out of range", source);
    }
}

/// Settings are read as an `int` or a `float`, so a number that neither holds is refused, wherever it lies.
void RefuseOutsizedNumbers(const json& value, const std::string& place) {
    if (value.is_structured()) {
        for (const auto& [name, item] : value.items()) RefuseOutsizedNumbers(item, place + "." + name);
        return;
    }
    // The unsigned test comes first because `is_number_integer` is true for unsigned numbers as
    // well. 3000000000 does not fit an `int` and is refused even where a `float` is wanted; 1e39
    // becomes infinite as a `float` and is refused too.
    const bool fits = value.is_number_unsigned()  ? std::in_range<int>(value.get<std::uint64_t>())
                      : value.is_number_integer() ? std::in_range<int>(value.get<std::int64_t>())
                                                  : !value.is_number() || std::isfinite(value.get<float>());
    if (!fits) Fail("{}: a number is out of range", place);
}

/// `place` is what an error puts before a setting's name.
void Merge(json& group, const json& overrides, const std::string& place) {
    for (const auto& [name, value] : overrides.items()) {
        // A new name gets a null entry here, which passes the type check below, so overrides may
        // introduce settings.
        json& current = group[name];
        // Whole numbers and fractions share one type name, so 2 may replace 1.5, but null cannot
        // replace a text.
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
            Fail("{}{}: expected a value of type {}", place, name, current.type_name());
        }
        if (current.is_object()) {
            Merge(current, value, place + name + ".");
        } else {
            RefuseOutsizedNumbers(value, place + name);
            current = value;
        }
    }
}

/// A null value when there is no such setting.
const json& Find(const json& group, std::string_view path) {
    static const json missing;
    // "remoteConfig.address" finds "remoteConfig" first and then "address" inside it. A path that
    // runs on through a plain value finds nothing.
    const std::size_t dot = path.find('.');
    const auto found = group.find(path.substr(0, dot));
    if (found == group.end()) return missing;
    return dot == std::string_view::npos ? *found : Find(*found, path.substr(dot + 1));
}

}  // namespace

AppSettings::AppSettings(const std::filesystem::path& overrides)
    : values(std::make_unique<json>(Parse(ReadFile(AssetPath("settings.json")), "assets/settings.json"))) {
    if (std::filesystem::exists(overrides)) {
        Merge(*values, Parse(ReadFile(overrides), overrides.string()), overrides.string() + ": ");
    }
}

// Defined here because `unique_ptr` needs the complete JSON type, which the header only declares.
AppSettings::~AppSettings() = default;

std::string AppSettings::Text(std::string_view path, std::string fallback) {
    const json& value = Find(*Get().values, path);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

bool AppSettings::Bool(std::string_view path, bool fallback) {
    const json& value = Find(*Get().values, path);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int AppSettings::Int(std::string_view path, int fallback) {
    const json& value = Find(*Get().values, path);
    // A setting of 2.5 gives the fallback here, while `Float` accepts whole numbers too.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float AppSettings::Float(std::string_view path, float fallback) {
    const json& value = Find(*Get().values, path);
    return value.is_number() ? value.get<float>() : fallback;
}

std::map<std::string, std::string> AppSettings::Texts(std::string_view path) {
    std::map<std::string, std::string> texts;
    // A missing group reads as null, which has no items, so the map stays empty.
    for (const auto& [name, value] : Find(*Get().values, path).items()) {
        if (value.is_string()) texts.emplace(name, value.get<std::string>());
    }
    return texts;
}

void AppSettings::Override(std::string_view json) {
    Merge(*Get().values, Parse(json, "settings"), "settings: ");
}

}  // namespace kerbside
