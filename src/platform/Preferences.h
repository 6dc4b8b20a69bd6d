#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Current.h"
#include "engine/core/Event.h"

namespace kerbside {

class PreferenceFile;

/// The player's progress and settings, by key. The platform owns them and stores what a frame changed at that frame's
/// end, whole or not at all. A key that is missing or holds another type reads as the fallback.
class Preferences : public Current<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Preferences(const std::filesystem::path& path);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static bool Has(std::string_view key);
    static const Values& All();

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Set(std::string_view key, Value value);
    /// Returns the new value. A missing key counts as 0.
    static int AddInt(std::string_view key, int amount = 1);
    static void Remove(std::string_view key);

    /// Stores the changes since the last commit. Those that cannot be stored stay for the next one.
    void Commit();

    /// The steps of saving, for a test that stops the game at a chosen point of it. `written` comes after each write
    /// inside a commit, with its number from 1; `committed` once the commit is stored.
    Event<int> written;
    Event<> committed;

private:
    std::unique_ptr<PreferenceFile> file;
    Values values;
    std::set<std::string> changedKeys;
    bool isFailing = false;
};

}  // namespace kerbside
