#pragma once

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <pqxx/pqxx>

/// Where the backend's tests keep their data: SQLite, and PostgreSQL when PLINTHAR_TEST_POSTGRES names a
/// server, such as postgresql://USER@127.0.0.1:PORT/NAME.
enum class TestStore { kSqlite, kPostgres };

inline bool HasTestPostgres() {
    const char* url = std::getenv("PLINTHAR_TEST_POSTGRES");
    return url && *url;
}

constexpr char kNoTestPostgres[] = "There is no PLINTHAR_TEST_POSTGRES.";

/// Both, always: a list of tests taken without the server must still name those that it would run, or a
/// later run with it would leave them out unnoticed. Without it, they skip themselves with kNoTestPostgres.
inline std::vector<TestStore> TestStores() {
    return {TestStore::kSqlite, TestStore::kPostgres};
}

inline std::string NameOf(TestStore store) {
    return store == TestStore::kSqlite ? "SQLite" : "PostgreSQL";
}

/// A PostgreSQL schema of its own on the tests' server, dropped with all in it. Its URL sends every backend
/// that uses it there, so that tests side by side never meet.
class ScratchSchema {
public:
    ScratchSchema() : _server(std::getenv("PLINTHAR_TEST_POSTGRES")) {
        std::random_device random;
        _name = fmt::format("test_{:08x}{:08x}", random(), random());
        Run("CREATE SCHEMA " + _name);
    }
    ScratchSchema(const ScratchSchema&) = delete;
    ScratchSchema& operator=(const ScratchSchema&) = delete;
    ~ScratchSchema() {
        try {
            Run("DROP SCHEMA " + _name + " CASCADE");
        } catch (const std::exception&) {
            // A server gone before its tests is their fault to report, not this one's.
        }
    }

    /// The server's own URL: not only this schema's.
    const std::string& Server() const { return _server; }

    /// The server's port, which its URL must name.
    int Port() const { return std::stoi(_server.substr(PortAt(), PortEnd() - PortAt())); }

    /// Through another port of this machine, when one is given.
    std::string Url(std::optional<int> port = {}) const {
        std::string url = _server;
        if (port) url.replace(PortAt(), PortEnd() - PortAt(), std::to_string(*port));
        const char joint = url.find('?') == std::string::npos ? '?' : '&';
        return fmt::format("{}{}options=-csearch_path%3D{}", url, joint, _name);
    }

    /// Runs statements on the schema, outside any backend.
    pqxx::result Run(const std::string& sql) const {
        pqxx::connection connection(_server);
        pqxx::work work(connection);
        work.exec("SET LOCAL search_path TO " + _name);
        pqxx::result result = work.exec(sql);
        work.commit();
        return result;
    }

private:
    std::size_t PortEnd() const { return _server.find('/', _server.find("://") + 3); }
    std::size_t PortAt() const { return _server.rfind(':', PortEnd()) + 1; }

    std::string _server;
    std::string _name;
};
