#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backend/input.h"
#include "backend/options.h"

// The backend's storage: SQLite in the data folder, or a PostgreSQL server that any number of backend
// processes share. Private to the library.
//
// How a store writes SQL that serves both:
// - Placeholders are $1, $2, ... in the order of Query's values; one may be used more than once.
// - Bind integers and texts only. Keep flags as 0 or 1 in a BIGINT, times as Unix seconds in a BIGINT.
// - Columns are TEXT or BIGINT. Name no column `user`, which PostgreSQL reserves.
// - Upserts are INSERT ... ON CONFLICT (columns) DO UPDATE SET x = excluded.x, or ON CONFLICT DO NOTHING;
//   Rows::changed then tells whether a row went in.
// - No INSERT OR IGNORE, REPLACE, rowid, AUTOINCREMENT, FOR UPDATE, or RETURNING.
// - On SQLite, transactions run one at a time. On PostgreSQL they run side by side, and each statement sees
//   what others had committed when it began; one that changes a row waits for any other transaction that is
//   changing it, then goes on with the row as that one left it. So a transaction that reads a row and writes
//   it back takes the row first, with an UPDATE or upsert of it (as Saves::Write does); a check that must
//   hold when the transaction commits is one statement, or its own row that each such transaction changes
//   first (such as a count); and "only one of us did it" is the `changed` of a DELETE or an upsert.
// - A transaction on PostgreSQL that deadlocks, that makes a row another has just made (a unique key that two
//   found free at once), or whose connection was lost before it committed, runs again:
//   keep everything that must not happen twice outside the work given to Transact.
// - A new table, column or index is a new numbered step at the end of schema.cpp, never an edit of an old
//   one: every database runs the steps that it lacks, in order, when a backend starts.

namespace Backend {

/// Thrown when the database cannot be reached; the request may be tried again later.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A change for an account that is no longer there, as when it was deleted while a request of its was
/// under way: the caller is signed out.
Refusal AccountGone();

/// One row of an answer; each column is a text or null.
class Row {
public:
    explicit Row(std::vector<std::optional<std::string>> columns) : _columns(std::move(columns)) {}

    bool IsNull(std::size_t column) const { return !_columns.at(column); }
    /// The empty text for null.
    const std::string& Text(std::size_t column) const;
    /// 0 for null.
    std::int64_t Integer(std::size_t column) const;

private:
    std::vector<std::optional<std::string>> _columns;
};

/// What one statement gave.
struct Rows {
    std::vector<Row> rows;
    std::int64_t changed = 0;  ///< Rows inserted, updated or deleted.

    bool empty() const { return rows.empty(); }
    const Row& operator[](std::size_t index) const { return rows.at(index); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};

class Database {
public:
    /// A value for a placeholder.
    using Value = std::variant<std::int64_t, std::string>;

    enum class Store { kSqlite, kPostgres };

    /// PostgreSQL at options.database when it is set, else SQLite in options.dataDir. Brings the schema up to
    /// date. Throws a std::exception when the database cannot be had.
    static std::unique_ptr<Database> Open(const Options& options);

    virtual ~Database() = default;

    virtual Store Kind() const = 0;

    /// Runs the work in one transaction, which an exception rolls back. Transactions do not nest.
    template <class Work>
    auto Transact(Work work) {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            Run(work);
        } else {
            std::optional<Result> result;
            Run([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    /// Runs a statement with the values in place of $1, $2, ...; only inside Transact, on its thread.
    template <class... Values>
    Rows Query(std::string_view sql, const Values&... values) {
        return Execute(sql, {ValueOf(values)...});
    }

protected:
    /// Begins, runs the work, commits.
    virtual void Run(const std::function<void()>& work) = 0;
    /// The same, while no other backend on this database changes the schema, and seeing what they committed
    /// before.
    virtual void RunAlone(const std::function<void()>& work) = 0;
    virtual Rows Execute(std::string_view sql, std::vector<Value> values) = 0;
    /// Statements without placeholders, separated by semicolons.
    virtual void Script(std::string_view sql) = 0;

private:
    /// Runs, in one transaction, the schema steps that the database lacks.
    void Upgrade();

    template <class T>
    static Value ValueOf(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return std::string(value);
        }
    }
};

/// A numbered step of the schema, as the SQL of each store.
struct SchemaStep {
    std::string_view sqlite;
    std::string_view postgres;
};

/// Every step, the first numbered 1. schema.cpp holds them.
const std::vector<SchemaStep>& SchemaSteps();

/// Each store brings its schema up to date by running, in one transaction, the steps that it lacks. It
/// records them in this table.
constexpr char kSchemaTable[] = "schema_steps";

}  // namespace Backend
