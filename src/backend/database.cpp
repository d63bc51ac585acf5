#include "backend/database.h"

#include <fcntl.h>
#include <unistd.h>

namespace Backend {
namespace {

constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY, device TEXT UNIQUE, name TEXT UNIQUE COLLATE NOCASE, secret_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
        hash TEXT PRIMARY KEY, user TEXT NOT NULL REFERENCES users ON DELETE CASCADE);
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user);
    CREATE TABLE IF NOT EXISTS identities (
        hash TEXT PRIMARY KEY, user TEXT NOT NULL REFERENCES users ON DELETE CASCADE, expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS saves (
        user TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY, player TEXT NOT NULL UNIQUE,
        user TEXT NOT NULL UNIQUE REFERENCES users ON DELETE CASCADE,
        value INTEGER NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL, avatar TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS global_board ON scores (value DESC);
    CREATE INDEX IF NOT EXISTS country_boards ON scores (country, value DESC);
    COMMIT;
)";

constexpr int kBusyTimeoutMs = 2000;

// SQLite would make the file readable by all. Its journal takes the mode that it finds here.
std::string MakePrivateFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "backend.db";
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) close(made);
    return file;
}

}  // namespace

Database::Database(const std::filesystem::path& folder)
    : _connection(MakePrivateFile(folder), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
    _connection.exec(kSchema);
}

}  // namespace Backend
