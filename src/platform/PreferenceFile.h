#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/Preferences.h"

struct sqlite3;

namespace kerbside {

/// The SQLite database behind the preferences, which own it.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Opens the file, making it if need be. A damaged one is moved aside and a new one begun. Throws when it cannot be
    /// opened for another reason, since playing on without it would hide the player's progress.
    Preferences::Values Load();
    /// Stores these keys in one transaction, removing those without a value, and raises `written` after each write.
    /// Throws if it fails, having stored none.
    void Store(const std::set<std::string>& keys, const Preferences::Values& values, const Event<int>& written);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    enum class Sharing { WithReaders, Exclusive };

    Preferences::Values Open(Sharing sharing);
    Preferences::Values OpenEvenOnFullDisk();
    Preferences::Values ReadAll() const;
    void Execute(const char* sql) const;
    std::filesystem::path MoveAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace kerbside
