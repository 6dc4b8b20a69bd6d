/*
 * Keeps every readable preference in memory, so reads do not touch the disk. Setters change the
 * map and note the key in `changedKeys`; `Commit` hands both to the file. A noted key that the map
 * lacks means a removal.
 */
#include "platform/Preferences.h"

#include <algorithm>
#include <limits>

#include "platform/PreferenceFile.h"

namespace kerbside {
namespace {

template <class T>
T ValueOr(std::string_view key, T fallback) {
    const auto found = Preferences::All().find(key);
    // Types are not converted: an int 3 read as a float gives the fallback.
    const T* value = found == Preferences::All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& path)
    : file(std::make_unique<PreferenceFile>(path)), values(file->Load()) {}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) {
    return ValueOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ValueOr(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return ValueOr(key, std::move(fallback));
}

bool Preferences::Has(std::string_view key) {
    return All().contains(key);
}

const Preferences::Values& Preferences::All() {
    return Get().values;
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = All().find(key);
    // An equal value costs no write. The type counts as well, so 1 and 1.0 differ.
    if (found != All().end() && found->second == value) return;
    Get().changedKeys.emplace(key);
    Get().values.insert_or_assign(std::string(key), std::move(value));
}

int Preferences::AddInt(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and held at the limits: 2147483647 plus 1 stays 2147483647.
    const auto sum = std::clamp<std::int64_t>(std::int64_t(GetInt(key)) + amount, Limits::min(), Limits::max());
    SetInt(key, static_cast<int>(sum));
    return static_cast<int>(sum);
}

void Preferences::Remove(std::string_view key) {
    if (Get().values.erase(std::string(key)) > 0) Get().changedKeys.emplace(key);
}

void Preferences::Commit() {
    if (changedKeys.empty()) return;
    try {
        file->Store(changedKeys, values, written);
        // Reached only after a successful store; a failure keeps the keys for the next commit.
        changedKeys.clear();
        isFailing = false;
        committed.Raise();
    } catch (const std::runtime_error& error) {
        // Logged once for a run of failures, not at every frame.
        if (!isFailing) Log::Error("The game could not be saved ({}). It keeps trying.", error.what());
        isFailing = true;
    }
}

}  // namespace kerbside
