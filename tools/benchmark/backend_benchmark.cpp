#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/database.h"
#include "backend/server.h"
#include "full_board.h"
#include "services/backend/backend_client.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

namespace {

constexpr int kSqlitePlayers = 100'000;
constexpr int kPostgresPlayers = 1'000'000;
constexpr int kValues = 20;

/// A server full of players of one country, and a client in last place: the dearest rank to count.
struct CrowdedSqlite {
    CrowdedSqlite() {
        const auto database = Backend::Database::Open({.dataDir = folder.Path()});
        database->Transact([&] {
            database->Query(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                "INSERT INTO users (id, secret_hash) SELECT 'user-' || i, '' FROM n",
                kSqlitePlayers);
            database->Query(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                "INSERT INTO scores (player, user_id, value, name, country, avatar) "
                "SELECT 'user-' || i, 'user-' || i, i % $2, 'Player', 'DE', 'fox' FROM n",
                kSqlitePlayers, kValues);
        });
        Join(client);
    }

    static void Join(BackendClient& client) {
        if (!client.SignInAnonymously("last", {}) || !client.PostScore("last", 0, {"Last", "DE"}, {})) {
            throw std::runtime_error("the last player cannot join");
        }
    }

    TempFolder folder;
    Backend::Server server{{.dataDir = folder.Path()}};
    BackendClient client{{server.Url(), folder.Path()}};
};

/// The same on the PostgreSQL server of PLINTHAR_TEST_POSTGRES, with a million players in many countries,
/// made once for all the cases that use it.
struct CrowdedPostgres {
    CrowdedPostgres() {
        FillBoards(schema, kPostgresPlayers, kValues);
        CrowdedSqlite::Join(client);
    }

    static CrowdedPostgres* Get(benchmark::State& state) {
        if (!HasTestPostgres()) {
            state.SkipWithError("Set PLINTHAR_TEST_POSTGRES to a PostgreSQL server.");
            return nullptr;
        }
        static CrowdedPostgres crowd;
        return &crowd;
    }

    TempFolder folder;
    ScratchSchema schema;
    Backend::Server server{{.database = schema.Url()}};
    BackendClient client{{server.Url(), folder.Path()}};
};

void Top(benchmark::State& state, BackendClient& client, const char* board) {
    for (auto _ : state) {
        if (client.Top(board, "1", {})->size() != Backend::kTopCount) state.SkipWithError("short list");
    }
}

void OwnRank(benchmark::State& state, BackendClient& client, const char* board, int players) {
    for (auto _ : state) {
        if (client.OwnRank(board, "last", {})->rank != players) state.SkipWithError("wrong rank");
    }
}

void BackendTop(benchmark::State& state, const char* board) {
    CrowdedSqlite backend;
    Top(state, backend.client, board);
}

void BackendOwnRank(benchmark::State& state, const char* board) {
    CrowdedSqlite backend;
    OwnRank(state, backend.client, board, kSqlitePlayers);
}

void PostgresTop(benchmark::State& state, const char* board) {
    if (CrowdedPostgres* backend = CrowdedPostgres::Get(state)) Top(state, backend->client, board);
}

void PostgresOwnRank(benchmark::State& state, const char* board, int players) {
    if (CrowdedPostgres* backend = CrowdedPostgres::Get(state))
        OwnRank(state, backend->client, board, players);
}

/// Players who sign in, save, post and ask their rank, over and over, each request to the next of several
/// backend processes on the crowded database.
void PostgresMix(benchmark::State& state) {
    constexpr int kClients = 32;
    constexpr int kRounds = 100;
    CrowdedPostgres* crowd = CrowdedPostgres::Get(state);
    if (!crowd) return;
    std::vector<std::unique_ptr<ChildProcess>> backends;
    std::vector<std::string> urls;
    for (int k = 0; k < state.range(0); ++k) {
        backends.push_back(std::make_unique<ChildProcess>(
            "plinthar-backend", std::vector<std::string>{"--port", "0", "--database", crowd->schema.Url()}));
        const std::string line = backends.back()->ReadLine();
        urls.push_back(line.substr(line.find("http")));
    }
    const std::string save =
        nlohmann::json{{"Meta", {{"CurrentGameCount", 12}}}, {"Data", std::string(2000, 'x')}}.dump();

    std::atomic<int> failures = 0;
    const auto play = [&](int client) {
        // Each player from an address of their own, as players are.
        const std::string address = fmt::format("127.0.1.{}", client + 1);
        const auto send = [&](int step, const std::string& method, const std::string& path,
                              const std::string& body,
                              const std::string& token) -> std::optional<nlohmann::json> {
            httplib::Client connection(urls[(client + step) % urls.size()]);
            connection.set_interface(address);
            httplib::Headers headers;
            if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
            const auto answer = method == "PUT" ? connection.Put(path, headers, body, "application/json")
                                                : connection.Post(path, headers, body, "application/json");
            if (!answer || answer->status != Backend::kOk) {
                ++failures;
                return std::nullopt;
            }
            return nlohmann::json::parse(answer->body);
        };
        const std::string device = fmt::format("mix-{}", client);
        const std::string signIn =
            nlohmann::json{{"deviceId", device}, {"secret", std::string(32, 's')}}.dump();
        for (int round = 0; round < kRounds; ++round) {
            const auto session = send(round, "POST", "/v1/auth/anonymous", signIn, "");
            if (!session) continue;
            const std::string token = (*session)["token"];
            const nlohmann::json post{{"userId", device},
                                      {"score", (client + round) % kValues},
                                      {"meta", {{"Name", "Mix"}, {"CountryCode", "DE"}, {"Avatar", "fox"}}}};
            const nlohmann::json rank{{"leaderboard", "Country_DE"}, {"userId", device}};
            send(round + 1, "PUT", "/v1/tree/UserData/" + (*session)["userId"].get<std::string>(), save,
                 token);
            send(round + 2, "POST", std::string("/v1/functions/") + Backend::kPostScoreFunction, post.dump(),
                 token);
            send(round + 3, "POST", std::string("/v1/functions/") + Backend::kOwnRankFunction, rank.dump(),
                 token);
        }
    };

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> clients;
            for (int client = 0; client < kClients; ++client) clients.emplace_back(play, client);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (failures > 0) state.SkipWithError(fmt::format("{} requests failed", failures.load()).c_str());
    state.counters["requests"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kClients * kRounds * 4, benchmark::Counter::kIsRate);
}

// A fixed count of requests, so that each case fills its database once.
void OverHttp(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BackendTop, global, "Global")->Apply(OverHttp);
BENCHMARK_CAPTURE(BackendTop, country, "Country_DE")->Apply(OverHttp);
BENCHMARK_CAPTURE(BackendOwnRank, global, "Global")->Apply(OverHttp);
BENCHMARK_CAPTURE(BackendOwnRank, country, "Country_DE")->Apply(OverHttp);

BENCHMARK_CAPTURE(PostgresTop, global, "Global")->Apply(OverHttp);
BENCHMARK_CAPTURE(PostgresTop, country, "Country_DE")->Apply(OverHttp);
BENCHMARK_CAPTURE(PostgresOwnRank, global, "Global", kPostgresPlayers)->Apply(OverHttp);
BENCHMARK_CAPTURE(PostgresOwnRank, country, "Country_DE", kPostgresPlayers / 4)->Apply(OverHttp);
BENCHMARK(PostgresMix)->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
