/*
 * Loads preferences from an SQLite database and writes batches of changes back. Open tries Load,
 * and on damage moves the files aside and loads once more, now into a new database. Load checks
 * and reads before it lets anything be written, then sets up the journal and the table. Write
 * relies on the connection that Open leaves behind.
 */
#include "engine/storage/prefs_file.h"

#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOpenPatienceMilliseconds = 2000;

bool MeansDamage(const SQLite::Exception& failure) {
    // Our statements are sound, so a plain error says that the table is not ours.
    const int code = failure.getErrorCode();
    // A lock, a full disk or a read-only file is none of these, so Open reports it as fatal and
    // leaves the file in place.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// Renames the database and its journal to a name that is still free, and returns that name.
std::string MoveAside(const std::string& file) {
    std::string aside;
    // The loop runs until a name is free: if damaged-1 exists, the next try is damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    // The main file goes last. If a rename fails halfway, no new database can come to stand beside
    // the old one's journal.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

// SQLite normally copies the write-ahead log into the main file when the last connection closes.
// The setting is a negative one, so folding means passing 0.
void FoldJournalOnClose(SQLite::Database& database, bool fold) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

PrefsFile::Values ReadAll(SQLite::Database& database) {
    PrefsFile::Values values;
    // A new file has no table yet and reads as empty.
    if (!database.tableExists("prefs")) return values;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) {
        const SQLite::Column value = rows.getColumn(1);
        // Other types and integers beyond the range of int, such as 3000000000, are skipped but
        // stay in the table.
        if (value.isText()) {
            values.emplace(rows.getColumn(0).getString(), value.getString());
        } else if (value.isInteger() && std::in_range<int>(value.getInt64())) {
            values.emplace(rows.getColumn(0).getString(), value.getInt());
        }
    }
    return values;
}

}  // namespace

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// full type to destroy it.
PrefsFile::PrefsFile() = default;
PrefsFile::~PrefsFile() = default;

PrefsFile::Values PrefsFile::Open(const fs::path& file) try {
    try {
        return Load(file);
    } catch (const SQLite::Exception& failure) {
        if (!MeansDamage(failure)) throw;
        // The connection must be closed before its files are renamed.
        _database.reset();
        // The move happens while the arguments of this message are evaluated, so the second Load
        // depends on this call.
        Log::Error("The preferences were damaged ({}). They are kept as {}; starting afresh.", failure.what(),
                   MoveAside(file));
        return Load(file);
    }
} catch (const std::exception& failure) {
    throw FatalError(fmt::format("cannot use the preferences {}: {}", file.string(), failure.what()));
}

PrefsFile::Values PrefsFile::Load(const fs::path& file) {
    _database = std::make_unique<SQLite::Database>(
        fs::absolute(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kOpenPatienceMilliseconds);
    // SQLite may quietly open a file read-only when it cannot write to it. Failing here, with a
    // code that does not mean damage, keeps the file from being moved aside.
    if (sqlite3_db_readonly(_database->getHandle(), "main")) {
        throw SQLite::Exception("the file is read-only", SQLITE_READONLY);
    }

    // Nothing is written until the file has proved sound.
    FoldJournalOnClose(*_database, false);
    if (_database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        // Thrown with the code for corruption so that MeansDamage recognises it.
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    }
    Values values = ReadAll(*_database);
    FoldJournalOnClose(*_database, true);

    // Full synchronisation flushes the log at each commit. The value column has no declared type,
    // so SQLite keeps numbers and texts as they were bound, and ReadAll can tell them apart.
    _database->exec(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;");
    // A frame never waits for another program's lock: the commit fails and is tried again.
    _database->setBusyTimeout(0);
    return values;
}

void PrefsFile::Write(const Values& changes) {
    // Rolls back on destruction unless commit was reached, so an exception below undoes the whole
    // batch.
    SQLite::Transaction transaction(*_database);
    SQLite::Statement store(*_database, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    SQLite::Statement remove(*_database, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        SQLite::Statement& statement = std::holds_alternative<std::monostate>(value) ? remove : store;
        statement.bind(1, key);
        // An absent value matches neither type, so a deletion binds its key alone.
        if (const int* number = std::get_if<int>(&value)) statement.bind(2, *number);
        if (const std::string* text = std::get_if<std::string>(&value)) statement.bind(2, *text);
        statement.exec();
        // A statement that has run must be reset before the next round can bind to it.
        statement.reset();
    }
    transaction.commit();
}
