#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/storage/prefs.h"

namespace SQLite {
class Database;
}

/// The database behind Prefs: one table, `prefs(key, value)`.
class PrefsFile {
public:
    using Values = std::map<std::string, Prefs::Value, std::less<>>;

    PrefsFile();
    ~PrefsFile();

    /// Opens or makes the file and returns all that it holds. A damaged one is moved aside for a new one.
    Values Open(const std::filesystem::path& file);

    /// Stores all of the changes or, throwing, none of them. An absent value deletes its key.
    void Write(const Values& changes);

private:
    Values Load(const std::filesystem::path& file);

    std::unique_ptr<SQLite::Database> _database;
};
