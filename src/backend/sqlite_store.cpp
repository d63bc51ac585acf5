#include <atomic>
#include <mutex>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "backend/stores.h"

namespace Backend {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kPauseMs = 10;
constexpr std::string_view kFileName = "backend.db";

// SQLite would make the file readable by all. Its journal takes the mode that it finds here.
std::string MakePrivateFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto file = folder / kFileName;
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) close(made);
    return file;
}

/// "?1" for "$1": SQLite reads $1 as a name, which it numbers in order of appearance.
std::string Positional(std::string_view sql) {
    std::string text(sql);
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') isQuoted = !isQuoted;
        if (!isQuoted && text[i] == '$' && i + 1 < text.size() && std::isdigit(text[i + 1])) text[i] = '?';
    }
    return text;
}

/// Marks the thread that may run statements.
class Owner {
public:
    explicit Owner(std::atomic<std::thread::id>& owner) : _owner(owner) {
        _owner = std::this_thread::get_id();
    }
    ~Owner() { _owner = std::thread::id(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

private:
    std::atomic<std::thread::id>& _owner;
};

/// One connection, used by one thread at a time. Each transaction takes the write lock as it begins, so
/// that other processes on the file wait for it instead of failing halfway.
class SqliteStore final : public Database {
public:
    /// Throws an SQLite::Exception when the file is damaged, having read all of it when `check`.
    SqliteStore(const std::filesystem::path& folder, bool check)
        : _connection(MakePrivateFile(folder), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
        _connection.exec("PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON;");
        if (check && _connection.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
            throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
        }
        // Making a new file WAL needs the file alone, and SQLite does not wait for another process that has
        // just opened it too.
        for (int attempt = 1;; ++attempt) {
            try {
                _connection.exec("PRAGMA journal_mode = WAL");
                return;
            } catch (const SQLite::Exception& fault) {
                if (fault.getErrorCode() != SQLITE_BUSY || attempt * kPauseMs > kBusyTimeoutMs) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
            }
        }
    }

    Store Kind() const override { return Store::kSqlite; }

protected:
    void Run(const std::function<void()>& work) override {
        std::scoped_lock lock(_mutex);
        SQLite::Transaction transaction(_connection, SQLite::TransactionBehavior::IMMEDIATE);
        {
            const Owner owner(_owner);
            work();
        }
        transaction.commit();
    }

    void RunAlone(const std::function<void()>& work) override { Run(work); }

    void Script(std::string_view sql) override { _connection.exec(std::string(sql)); }

    Rows Execute(std::string_view sql, std::vector<Value> values) override {
        if (_owner != std::this_thread::get_id()) throw std::logic_error("a query outside a transaction");
        SQLite::Statement statement(_connection, Positional(sql));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            std::visit([&](const auto& value) { statement.bind(index, value); }, values[i]);
        }
        Rows rows;
        const int columns = statement.getColumnCount();
        try {
            while (statement.executeStep()) {
                std::vector<std::optional<std::string>> row;
                for (int column = 0; column < columns; ++column) {
                    const SQLite::Column field = statement.getColumn(column);
                    row.push_back(field.isNull() ? std::nullopt : std::optional(field.getString()));
                }
                rows.rows.emplace_back(std::move(row));
            }
        } catch (const SQLite::Exception& fault) {
            // Every reference is to an account.
            if (fault.getExtendedErrorCode() == SQLITE_CONSTRAINT_FOREIGNKEY) throw AccountGone();
            throw;
        }
        if (columns == 0) rows.changed = _connection.getChanges();
        return rows;
    }

private:
    std::mutex _mutex;
    std::atomic<std::thread::id> _owner;
    SQLite::Database _connection;
};

/// Renames the database and its journal to a name that is still free, and returns that name.
std::string SetAside(const std::filesystem::path& folder) {
    const std::string file = folder / kFileName;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

std::unique_ptr<Database> OpenSqlite(const Options& options) {
    std::error_code absent;
    bool isEmpty = std::filesystem::file_size(options.dataDir / kFileName, absent) == 0 || absent;
    std::unique_ptr<Database> store;
    try {
        store = std::make_unique<SqliteStore>(options.dataDir, options.onDamaged != nullptr);
    } catch (const SQLite::Exception& fault) {
        const int code = fault.getErrorCode();
        if (!options.onDamaged || (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)) throw;
        options.onDamaged(fault.what(), SetAside(options.dataDir));
        store = std::make_unique<SqliteStore>(options.dataDir, true);
        isEmpty = true;
    }
    if (isEmpty && options.onEmpty) options.onEmpty();
    return store;
}

}  // namespace Backend
