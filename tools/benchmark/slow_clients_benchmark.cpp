#include <condition_variable>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>

#include "backend/server.h"
#include "services/backend/backend_client.h"
#include "support/raw_peer.h"
#include "support/temp_folder.h"

namespace {

constexpr int kSlowAddresses = 4;
constexpr std::chrono::seconds kDrip{2};

/// A backend with its default limits, and slow clients from a few other addresses, each holding a
/// connection with half a request and adding a byte every 2 s.
struct BesiegedBackend {
    explicit BesiegedBackend(int slowClients) {
        for (int i = 0; i < slowClients; ++i) {
            slow.emplace_back("127.0.0." + std::to_string(2 + i % kSlowAddresses), server.Url())
                .Send("GET /v1/server-info HTTP/1.1\r\nX-");
        }
        dripping = std::jthread([this](const std::stop_token& stop) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            while (!never.wait_for(lock, stop, kDrip, [] { return false; }) && !stop.stop_requested()) {
                for (RawPeer& each : slow) each.Send("a");
            }
        });
    }

    TempFolder folder;
    Backend::Server server{{.dataDir = folder.Path()}};
    BackendClient client{{server.Url(), folder.Path()}};
    std::vector<RawPeer> slow;
    std::jthread dripping;
};

void BackendAnswerAmongSlowClients(benchmark::State& state) {
    BesiegedBackend backend(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!backend.client.ServerInfo({})) state.SkipWithError("no answer");
    }
}

// Long enough for several drips, and shorter than the deadline that would end them.
BENCHMARK(BackendAnswerAmongSlowClients)
    ->Arg(0)
    ->Arg(64)
    ->MinTime(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
