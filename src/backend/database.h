#pragma once

#include <filesystem>
#include <mutex>

#include <SQLiteCpp/SQLiteCpp.h>

namespace Backend {

/// The server's one SQLite file. Private to the library.
class Database {
public:
    /// Opens the file in the folder, making both as needed.
    explicit Database(const std::filesystem::path& folder);

    /// Runs the work alone and in one transaction, which an exception rolls back. Transactions do not nest.
    template <class Work>
    auto Transact(Work work) {
        std::scoped_lock lock(_mutex);
        SQLite::Transaction transaction(_connection);
        auto result = work();
        transaction.commit();
        return result;
    }

    /// A statement with the values bound in order. Use it inside Transact.
    template <class... Values>
    SQLite::Statement Query(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(_connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

private:
    std::mutex _mutex;
    SQLite::Database _connection;
};

}  // namespace Backend
