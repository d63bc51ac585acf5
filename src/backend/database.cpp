/*
 * Holds what both stores share: reading columns out of a Row, choosing the store, and bringing its
 * schema up to date. Open runs Upgrade before it hands the database out, so callers never meet an
 * old schema.
 */
#include "backend/database.h"

#include <charconv>

#include <fmt/format.h>

#include "backend/stores.h"

namespace Backend {

Refusal AccountGone() {
    return Refusal(kUnauthorized, "You are not signed in.");
}

const std::string& Row::Text(std::size_t column) const {
    // Static, because Text returns a reference that must outlive the call.
    static const std::string kNone;
    const auto& value = _columns.at(column);
    return value ? *value : kNone;
}

std::int64_t Row::Integer(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops early and throws, as does a value beyond 64
    // bits. Empty text leaves 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) throw std::runtime_error("the database gave no integer: " + text);
    }
    return value;
}

std::unique_ptr<Database> Database::Open(const Options& options) {
    auto database = options.database.empty() ? OpenSqlite(options) : OpenPostgres(options.database);
    database->Upgrade();
    return database;
}

void Database::Upgrade() {
    const auto& steps = SchemaSteps();
    RunAlone([&] {
        Script(fmt::format("CREATE TABLE IF NOT EXISTS {} (step BIGINT PRIMARY KEY)", kSchemaTable));
        const auto done = Execute(fmt::format("SELECT coalesce(max(step), 0) FROM {}", kSchemaTable), {});
        const std::int64_t last = done[0].Integer(0);
        if (last > std::ssize(steps)) {
            throw std::runtime_error(
                fmt::format("the database has {} schema steps, more than this backend knows", last));
        }
        // Step numbers start at 1 and indexes at 0: with 3 of 5 steps done, this runs steps[3] and
        // steps[4] and records them as 4 and 5.
        for (auto step = last; step < std::ssize(steps); ++step) {
            const SchemaStep& each = steps[step];
            Script(Kind() == Store::kSqlite ? each.sqlite : each.postgres);
            Execute(fmt::format("INSERT INTO {} VALUES ($1)", kSchemaTable), {step + 1});
        }
    });
}

}  // namespace Backend
