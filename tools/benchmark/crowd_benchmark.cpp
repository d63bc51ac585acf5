#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>

#include "backend/protocol.h"
#include "full_board.h"
#include "services/backend/backend_client.h"
#include "support/child_process.h"
#include "support/raw_peer.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPress{15};
constexpr int kConnectionsEach = 16;
constexpr std::size_t kBigBody = 500 * 1000;
constexpr rlim_t kFileLimit = 512;
constexpr std::chrono::seconds kDrip{2};

/// The crowd's addresses, none of them the honest client's 127.0.0.1.
std::string CrowdAddress(int index) {
    constexpr int kPerBlock = 250;
    return fmt::format("127.1.{}.{}", index / kPerBlock, index % kPerBlock + 1);
}

/// A backend process of its own, so that its memory is its alone, within the open-file limit given.
struct BackendProcess {
    BackendProcess(const std::vector<std::string>& store, rlim_t files) {
        std::vector<std::string> arguments{"--port", "0"};
        arguments.insert(arguments.end(), store.begin(), store.end());
        process.emplace("plinthar-backend", arguments, std::vector<std::string>(), files);
        const std::string line = process->ReadLine();
        url = line.substr(line.find("http"));
    }

    /// The most that it has held resident, in MiB.
    double PeakMebibytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process->Id()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        }
        return 0;
    }

    std::optional<ChildProcess> process;
    std::string url;
};

/// Lets the benchmark open as many files as it is allowed to.
void OpenAllFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Times an honest request asked every 100 ms, each on its own whether the others have been answered or not,
/// as players who come at their own pace, for as long as the press lasts, and then ends the press. Reports
/// the share answered within a second (a refusal is not), the 50th and 99th percentiles, the longest wait and
/// the peak memory.
void MeasureHonest(benchmark::State& state, const BackendProcess& backend,
                   const std::function<bool(BackendClient&)>& request, std::atomic<bool>& isOver) {
    constexpr std::chrono::milliseconds kEvery{100};
    const TempFolder folder;
    std::mutex mutex;
    std::vector<double> seconds;
    int failures = 0;
    int answeredWithinASecond = 0;
    {
        std::vector<std::jthread> asking;
        const auto pressed = SteadyClock::now();
        for (auto next = pressed; next < pressed + kPress; next += kEvery) {
            std::this_thread::sleep_until(next);
            asking.emplace_back([&] {
                BackendClient client{{backend.url, folder.Path()}};
                const auto start = SteadyClock::now();
                const bool isAnswered = request(client);
                const double took = std::chrono::duration<double>(SteadyClock::now() - start).count();
                const std::scoped_lock lock(mutex);
                seconds.push_back(took);
                failures += isAnswered ? 0 : 1;
                answeredWithinASecond += isAnswered && took <= 1 ? 1 : 0;
            });
        }
        isOver = true;
    }
    std::ranges::sort(seconds);
    const auto percentile = [&](double share) {
        return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * seconds.size()))];
    };
    state.counters["honest_p50_ms"] = percentile(0.5) * 1000;
    state.counters["honest_p99_ms"] = percentile(0.99) * 1000;
    state.counters["honest_max_ms"] = seconds.back() * 1000;
    state.counters["within_1s_%"] =
        100.0 * static_cast<double>(answeredWithinASecond) / static_cast<double>(seconds.size());
    state.counters["honest_failed"] = failures;
    state.counters["peak_MiB"] = backend.PeakMebibytes();
}

/// Each address signs in as a guest and keeps its connections busy putting a large save of its own.
void PutBigSaves(const std::string& url, const std::string& address, const std::atomic<bool>& isOver) {
    std::string put;
    try {
        RawPeer guest(address, url);
        const std::string body =
            nlohmann::json{{"deviceId", "crowd-" + address}, {"secret", std::string(32, 's')}}.dump();
        guest.Send(RawRequest("POST", "/v1/auth/anonymous", body, "Content-Type: application/json\r\n"));
        const auto session = nlohmann::json::parse(BodyOfRaw(guest.Answer()));
        put = RawRequest("PUT", fmt::format("/v1/tree/UserData/{}/big", session["userId"].get<std::string>()),
                         "\"" + std::string(kBigBody, 'x') + "\"",
                         fmt::format("Authorization: Bearer {}\r\nContent-Type: application/json\r\n",
                                     session["token"].get<std::string>()));
    } catch (const std::exception&) {
        return;
    }
    std::deque<RawPeer> open;
    while (!isOver) {
        try {
            while (open.size() < kConnectionsEach) open.emplace_back(address, url).Send(put);
        } catch (const std::exception&) {
        }
        if (open.empty()) continue;
        open.front().Answer();
        open.pop_front();
    }
}

void BigBodies(benchmark::State& state, const std::vector<std::string>& store) {
    OpenAllFiles();
    BackendProcess backend(store, kFileLimit * 40);
    for (auto _ : state) {
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> crowd;
        for (int i = 0; i < state.range(0); ++i)
            crowd.emplace_back(PutBigSaves, backend.url, CrowdAddress(i), std::cref(isOver));
        MeasureHonest(
            state, backend, [](BackendClient& client) { return bool(client.Top("Global", "1", {})); },
            isOver);
    }
}

void BackendBigBodies(benchmark::State& state) {
    const TempFolder folder;
    BigBodies(state, {"--data-dir", folder.Path()});
}

void PostgresBigBodies(benchmark::State& state) {
    if (!HasTestPostgres()) {
        state.SkipWithError("Set PLINTHAR_TEST_POSTGRES to a PostgreSQL server.");
        return;
    }
    // The boards of a busy game, so that the honest top list and the crowd's saves meet a full store.
    constexpr int kPlayers = 1'000'000;
    constexpr int kValues = 20;
    const ScratchSchema schema;
    FillBoards(schema, kPlayers, kValues);
    BigBodies(state, {"--database", schema.Url()});
}

/// Slow senders from a few addresses each, holding connections with half a request and adding a byte every
/// 2 s; one that is closed comes back at once.
void BackendSlowSendersAtTheFileLimit(benchmark::State& state) {
    OpenAllFiles();
    const TempFolder folder;
    BackendProcess backend({"--data-dir", folder.Path()}, kFileLimit);
    const std::string half = "GET /v1/server-info HTTP/1.1\r\nX-";
    for (auto _ : state) {
        std::atomic<bool> isOver = false;
        const std::jthread crowd([&] {
            std::vector<std::optional<RawPeer>> slow(state.range(0) * kConnectionsEach);
            while (!isOver) {
                for (std::size_t i = 0; i < slow.size(); ++i) {
                    pollfd answered{slow[i] ? slow[i]->Socket() : -1, POLLIN, 0};
                    if (slow[i] && poll(&answered, 1, 0) == 0) {
                        slow[i]->Send("a");
                        continue;
                    }
                    try {
                        slow[i]
                            .emplace(CrowdAddress(static_cast<int>(i) / kConnectionsEach), backend.url)
                            .Send(half);
                    } catch (const std::exception&) {
                        slow[i].reset();
                    }
                }
                std::this_thread::sleep_for(kDrip);
            }
        });
        MeasureHonest(
            state, backend, [](BackendClient& client) { return bool(client.ServerInfo({})); }, isOver);
    }
}

void Pressed(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK(BackendBigBodies)->Arg(0)->Arg(120)->Apply(Pressed);
BENCHMARK(PostgresBigBodies)->Arg(0)->Arg(200)->Apply(Pressed);
BENCHMARK(BackendSlowSendersAtTheFileLimit)->Arg(0)->Arg(40)->Apply(Pressed);

}  // namespace
