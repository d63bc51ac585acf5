#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <pqxx/pqxx>

#include "backend/stores.h"

namespace Backend {
namespace {

constexpr int kAttempts = 12;
constexpr int kConnectSeconds = 5;
constexpr std::chrono::milliseconds kFirstPause{1};
// Any number, the same in every backend: it names the lock held while the schema changes.
constexpr std::int64_t kSchemaLock = 0x506c696e746861;

class PostgresStore;

/// The transaction that the thread is running, so that Query needs no handle.
struct Current {
    const PostgresStore* store = nullptr;
    pqxx::transaction_base* transaction = nullptr;
};
thread_local Current tCurrent;

/// A pool of connections, one per thread that is running a transaction. A transaction that deadlocks with
/// another backend's runs again, and one whose connection was lost before it committed runs again on a fresh
/// connection.
class PostgresStore final : public Database {
public:
    explicit PostgresStore(std::string url) : _url(std::move(url)) {}

    Store Kind() const override { return Store::kPostgres; }

protected:
    // Read committed: a statement that must wait for a row that another transaction changes goes on with the
    // row as that one left it, where a stricter level would fail. Every post changes one of a few counts of
    // its board, which posts side by side would otherwise keep failing on.
    void Run(const std::function<void()>& work) override { RunAs<pqxx::work>(work); }

    // A backend that waited for the lock then sees the steps that the other one made.
    void RunAlone(const std::function<void()>& work) override {
        RunAs<pqxx::work>([&] {
            Execute("SELECT pg_advisory_xact_lock($1)", {kSchemaLock});
            work();
        });
    }

    void Script(std::string_view sql) override { Transaction().exec(std::string(sql)); }

    Rows Execute(std::string_view sql, std::vector<Value> values) override {
        std::vector<std::string> texts;
        for (const Value& value : values) {
            texts.push_back(std::visit(
                [](const auto& each) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(each)>, std::string>) {
                        return each;
                    } else {
                        return std::to_string(each);
                    }
                },
                value));
        }
        pqxx::result result;
        try {
            result = Transaction().exec_params(std::string(sql), pqxx::prepare::make_dynamic_params(texts));
        } catch (const pqxx::foreign_key_violation&) {
            throw AccountGone();  // Every reference is to an account.
        }
        Rows rows;
        for (const auto& row : result) {
            std::vector<std::optional<std::string>> columns;
            for (const auto& field : row) {
                columns.push_back(
                    field.is_null() ? std::nullopt
                                    : std::optional<std::string>(std::in_place, field.c_str(), field.size()));
            }
            rows.rows.emplace_back(std::move(columns));
        }
        rows.changed = result.affected_rows();
        return rows;
    }

private:
    pqxx::transaction_base& Transaction() const {
        if (tCurrent.store != this) throw std::logic_error("a query outside a transaction");
        return *tCurrent.transaction;
    }

    template <class Level>
    void RunAs(const std::function<void()>& work) {
        for (int attempt = 1;; ++attempt) {
            std::unique_ptr<pqxx::connection> connection = Lease();
            try {
                Level transaction(*connection);
                tCurrent = {this, &transaction};
                work();
                tCurrent = {};
                transaction.commit();
                Return(std::move(connection));
                return;
            } catch (const pqxx::in_doubt_error&) {
                tCurrent = {};
                throw Unavailable("The database was lost while it stored a change.");
            } catch (const pqxx::transaction_rollback&) {
                tCurrent = {};
                if (attempt == kAttempts) throw;
                Return(std::move(connection));
                Pause(attempt);
            } catch (const pqxx::unique_violation&) {
                // Two transactions that each found no row and made it: the loser runs again and finds it.
                tCurrent = {};
                if (attempt == kAttempts) throw;
                Return(std::move(connection));
                Pause(attempt);
            } catch (const pqxx::failure&) {
                tCurrent = {};
                if (connection->is_open()) {
                    Return(std::move(connection));
                    throw;
                }
                // Others in the pool are likely lost too, as when the server restarted.
                Forget();
                if (attempt == kAttempts) throw Unavailable("The database connection was lost.");
            } catch (...) {
                tCurrent = {};
                Return(std::move(connection));
                throw;
            }
        }
    }

    std::unique_ptr<pqxx::connection> Lease() {
        {
            std::scoped_lock lock(_mutex);
            if (!_idle.empty()) {
                auto connection = std::move(_idle.back());
                _idle.pop_back();
                return connection;
            }
        }
        try {
            return std::make_unique<pqxx::connection>(_url);
        } catch (const pqxx::failure& fault) {
            throw Unavailable(fmt::format("The database cannot be reached: {}", fault.what()));
        }
    }

    void Return(std::unique_ptr<pqxx::connection> connection) {
        if (!connection->is_open()) return;
        std::scoped_lock lock(_mutex);
        _idle.push_back(std::move(connection));
    }

    void Forget() {
        std::scoped_lock lock(_mutex);
        _idle.clear();
    }

    // Backends that keep conflicting step out of each other's way at random.
    static void Pause(int attempt) {
        thread_local std::minstd_rand random(std::random_device{}());
        std::uniform_int_distribution<int> factor(1, 1 << std::min(attempt, 6));
        std::this_thread::sleep_for(kFirstPause * factor(random));
    }

    const std::string _url;
    std::mutex _mutex;
    std::vector<std::unique_ptr<pqxx::connection>> _idle;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url) {
    // Without a limit, a server whose host no longer answers would hold each request for minutes.
    if (url.find("connect_timeout=") != std::string::npos) return std::make_unique<PostgresStore>(url);
    const char joint = url.find('?') == std::string::npos ? '?' : '&';
    return std::make_unique<PostgresStore>(
        fmt::format("{}{}connect_timeout={}", url, joint, kConnectSeconds));
}

}  // namespace Backend
