/*
 * Loads the preferences into memory and later writes changed keys back in transactions. `Load`
 * tries a shared open, falls back to an exclusive one when the disk may be full, and on damage
 * moves the file aside and begins another. `Open` checks the file before it changes anything, then
 * sets the journal mode, makes the table and reads it. Failures travel as `DatabaseError`, whose
 * code decides which of these paths is taken.
 */
#include "platform/PreferenceFile.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace kerbside {
namespace {

/// How long start-up waits for another program that is looking at the file.
constexpr int openingPatienceMs = 2000;

struct DatabaseError : std::runtime_error {
    int code;

    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    // Reads the connection's latest error, so it must be made before another call on that
    // connection replaces it.
    explicit DatabaseError(sqlite3* database) : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    /// The plain error is what a table of another shape gives.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    // Extended result codes are not turned on, so the many kinds of I/O error all arrive as plain
    // `SQLITE_IOERR`.
    bool MayBeFullDisk() const { return code == SQLITE_FULL || code == SQLITE_IOERR; }
};

// Owns one prepared statement. It must be gone before its connection is closed, because
// `sqlite3_close` refuses while statements remain.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        // `SQLITE_STATIC` makes no copy, so the string must stay unchanged until the statement has
        // been stepped. In `Store` the keys and values outlive that.
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there are rows. After the last the statement is ready to be run again.
    bool Step() {
        if (sqlite3_step(statement) == SQLITE_ROW) return true;
        // Resetting returns the error of a failed step, so this one check covers both the end of
        // the rows and a failure.
        Check(sqlite3_reset(statement));
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, when it counts UTF-8 bytes. Passing it keeps
        // text that contains a zero byte whole.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    /// Empty for what no preference can hold.
    std::optional<Preferences::Value> Value(int column) const {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_TEXT) return Text(column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, column));
        // A stored 3000000000 does not fit an int and is reported as empty rather than cut down to
        // another number.
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(statement, column))) {
            return sqlite3_column_int(statement, column);
        }
        return std::nullopt;
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(database);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    // A sound file gives the single row "ok". A file that is no database at all already throws
    // from the statement, with a code that counts as damage too.
    if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "its pages do not fit together");
}

/// A table of another shape, or anything else by its name, is damage too. This is found before the file is changed.
void CheckShape(sqlite3* database) {
    Statement columns(database, "SELECT name, type, pk, \"notnull\" FROM pragma_table_info('preferences')");
    std::string shape;
    while (columns.Step()) {
        shape += fmt::format("{} {} {} {};", columns.Text(0), columns.Text(1), columns.Text(2), columns.Text(3));
    }
    // No columns may mean that there is no table yet, or that an index or the like has the name.
    // Names are compared without case, as SQLite itself does.
    Statement named(database, "SELECT count(*) FROM sqlite_master WHERE name = 'preferences' COLLATE NOCASE");
    const bool isNew = shape.empty() && named.Step() && named.Text(0) == "0";
    // The two spaces after `value` surround its empty type. The text must match the table that
    // `Open` creates, or the game would set aside its own file.
    if (!isNew && shape != "key TEXT 1 1;value  0 0;") throw DatabaseError(SQLITE_ERROR, "its table has another shape");
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Preferences::Values PreferenceFile::Load() {
    try {
        try {
            return OpenEvenOnFullDisk();
        } catch (const DatabaseError& error) {
            // A file that is busy, read-only or out of room stays where it is; only damage may
            // start a new game.
            if (!error.IsDamage()) throw;
            const std::filesystem::path kept = MoveAside();
            Log::Error("The saved game is damaged ({}). It is kept as {}, and a new one begins.", error.what(),
                       kept.string());
            return Open(Sharing::WithReaders);
        }
    } catch (const std::runtime_error& error) {
        // Also reached when moving the file aside or opening the new one fails, since file system
        // errors are runtime errors too.
        Fail("Cannot open the saved game {}: {}", path.string(), error.what());
    }
}

Preferences::Values PreferenceFile::OpenEvenOnFullDisk() {
    try {
        return Open(Sharing::WithReaders);
    } catch (const DatabaseError& error) {
        // Sharing needs room for an index file.
        if (!error.MayBeFullDisk()) throw;
        // With exclusive locking SQLite keeps the index of the write-ahead journal in memory, at
        // the price of shutting other programs out.
        return Open(Sharing::Exclusive);
    }
}

Preferences::Values PreferenceFile::Open(Sharing sharing) {
    database.reset();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, and it has to be closed, so it is
    // owned before the result is checked.
    database.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    // SQLite quietly opens a write-protected file for reading only. Without this the trouble would
    // show later, as a failed write.
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError(SQLITE_READONLY, "the file is read-only");

    // Until the file has proved sound, closing must leave it and its journal as they were found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, openingPatienceMs);
    // Has to come before the first read, because a file left in write-ahead mode would otherwise
    // need its shared index at once.
    if (sharing == Sharing::Exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity(opened);
    CheckShape(opened);
    // A write-ahead journal makes a commit safe against a kill without making the frame wait for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so SQLite keeps what was bound: 2.0 comes back as a float and
    // not as the integer 2.
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)");
    Preferences::Values values = ReadAll();
    // From here on a busy file fails a commit at once instead of holding up the frame;
    // `Preferences::Commit` tries again later.
    sqlite3_busy_timeout(opened, 0);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

Preferences::Values PreferenceFile::ReadAll() const {
    Preferences::Values values;
    Statement rows(database.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) {
        // A row that no preference can hold is left out of memory but stays in the table until its
        // key is stored.
        if (const auto value = rows.Value(1)) values.insert_or_assign(rows.Text(0), *value);
    }
    return values;
}

void PreferenceFile::Store(const std::set<std::string>& keys, const Preferences::Values& values,
                           const Event<int>& written) {
    try {
        // Takes the write lock at the start, so a busy file fails before any row is touched.
        Execute("BEGIN IMMEDIATE");
        Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
        Statement insert(database.get(), "INSERT INTO preferences(key, value) VALUES(?, ?)");
        int writes = 0;
        for (const std::string& key : keys) {
            remove.Bind(1, key);
            remove.Step();
            // Counts statements, not keys: a changed key followed by a removed one raises 1 and 2
            // for the first and 3 for the second.
            written.Raise(++writes);
            const auto found = values.find(key);
            if (found == values.end()) continue;
            insert.Bind(1, key);
            // Picks the `Bind` for the type held, which is the type that `Value` gives back on
            // loading.
            std::visit([&](const auto& value) { insert.Bind(2, value); }, found->second);
            insert.Step();
            written.Raise(++writes);
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // Some failures have rolled back already, which makes this one fail harmlessly.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Execute(const char* sql) const {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database.get());
}

std::filesystem::path PreferenceFile::MoveAside() {
    // Closed first, so that SQLite no longer uses the files being renamed.
    database.reset();
    std::string kept = path.string() + ".damaged";
    // The names run `.damaged`, `.damaged-2`, `.damaged-3`, so an earlier damaged file is not
    // overwritten.
    for (int number = 2; std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}.damaged-{}", path.string(), number);
    }
    // The database goes last, so a move cut short cannot leave its old journals beside a newly
    // made database. Each keeps its suffix, so the set still belongs together.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        const std::string part = path.string() + suffix;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, kept + suffix);
    }
    return kept;
}

}  // namespace kerbside
