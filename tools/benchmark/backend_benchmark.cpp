#include <benchmark/benchmark.h>

#include "backend/database.h"
#include "backend/server.h"
#include "services/backend/backend_client.h"
#include "support/temp_folder.h"

namespace {

constexpr int kPlayers = 100'000;

/// A server full of players of one country, and a client in last place: the dearest rank to count.
struct CrowdedBackend {
    CrowdedBackend() {
        const auto database = Backend::Database::Open({.dataDir = folder.Path()});
        database->Transact([&] {
            database->Query(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                "INSERT INTO users (id, secret_hash) SELECT 'user-' || i, '' FROM n",
                kPlayers);
            database->Query(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                "INSERT INTO scores (player, user_id, value, name, country, avatar) "
                "SELECT 'user-' || i, 'user-' || i, i % 20, 'Player', 'DE', 'fox' FROM n",
                kPlayers);
        });
        if (!client.SignInAnonymously("last", {}) || !client.PostScore("last", 0, {"Last", "DE"}, {})) {
            throw std::runtime_error("the last player cannot join");
        }
    }

    TempFolder folder;
    Backend::Server server{{.dataDir = folder.Path()}};
    BackendClient client{{server.Url(), folder.Path()}};
};

void BackendTop(benchmark::State& state, const char* board) {
    CrowdedBackend backend;
    for (auto _ : state) {
        if (backend.client.Top(board, "1", {})->size() != Backend::kTopCount)
            state.SkipWithError("short list");
    }
}

void BackendOwnRank(benchmark::State& state, const char* board) {
    CrowdedBackend backend;
    for (auto _ : state) {
        if (backend.client.OwnRank(board, "last", {})->rank != kPlayers) state.SkipWithError("wrong rank");
    }
}

// A fixed count of requests, so that each case fills its database once.
void OverHttp(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BackendTop, global, "Global")->Apply(OverHttp);
BENCHMARK_CAPTURE(BackendTop, country, "Country_DE")->Apply(OverHttp);
BENCHMARK_CAPTURE(BackendOwnRank, global, "Global")->Apply(OverHttp);
BENCHMARK_CAPTURE(BackendOwnRank, country, "Country_DE")->Apply(OverHttp);

}  // namespace
