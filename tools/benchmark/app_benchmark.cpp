// The whole app: every screen, the start, and a long run. Each reports its figures as counters.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "bots/player.h"
#include "engine/core/workers.h"
#include "engine/render/screen.h"
#include "framework/ui/game_state.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/game_manager.h"
#include "support/temp_folder.h"

namespace {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The largest of some figures, and whose it is.
struct Worst {
    double figure = 0;
    std::string name;

    void Note(double candidate, const std::string& of) {
        if (candidate > figure) *this = {candidate, of};
    }
};

/// Opens each pop-up in turn over a game that is under way.
void EveryScreen(benchmark::State& state) {
    constexpr int kDrops = 40;
    constexpr int kFrames = 61;
    const TempFolder folder;
    // The daily mode, because its pop-ups work in no other.
    bots::Player player(folder.Path(), 1,
                        std::make_unique<GameActiveData_DailyChallenge>(DateTime(2025, 3, 2)));
    for (int drop = 0; drop < kDrops && !GameManager::I().IsFinish; ++drop)
        player.TakeTurn(bots::Player::Style::Aiming);
    HeadlessHost& host = player.GetHost();
    StateManager& screens = StateManager::I();
    BlockIndexController::I().BotLimit = 1;  // As it is whenever the pop-up about the range opens.
    host.Draw();

    Worst drawn, calls, undrawn;
    for (auto _ : state) {
        for (const GameState* popup : screens.popups) {
            undrawn.Note(Milliseconds([&] {
                             screens.LoadPopup(popup->Name(), true);
                             host.RunFrameAlone();
                         }),
                         popup->Name());
            std::vector<double> frames;
            for (int frame = 0; frame < kFrames; ++frame) {
                Workers::Finish();
                const double step = Milliseconds([&] { host.RunFrameAlone(); });
                undrawn.Note(step, popup->Name());
                frames.push_back(step + Milliseconds([&] { host.Draw(); }));
                calls.Note(render::Screen::LastCounts().drawCalls, popup->Name());
            }
            std::ranges::sort(frames);
            drawn.Note(frames[kFrames / 2], popup->Name());
            screens.ExitPopUpAll(false);
        }
    }
    state.counters["screens"] = static_cast<double>(screens.popups.size());
    state.counters["drawn_ms"] = drawn.figure;
    state.counters["draw_calls"] = calls.figure;
    state.counters["undrawn_ms"] = undrawn.figure;
    state.SetLabel(fmt::format("slowest drawn: {}, most calls: {}, slowest undrawn: {}", drawn.name,
                               calls.name, undrawn.name));
}

void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder folder;
        std::optional<drive::Driver> app;
        state.counters["first_picture_ms"] = Milliseconds([&] {
            app.emplace(drive::Driver::Setup{.host = {.options = {.dataDir = folder.Path()}}});
            app->GetHost().RunFrameAlone();
            app->GetHost().Draw();
        });
        double slowest = 0;
        while (Scenes::ActiveIndex() != kGameScene) {
            Workers::Finish();
            slowest = std::max(slowest, Milliseconds([&] { app->GetHost().RunFrameAlone(); }));
        }
        state.counters["slowest_splash_frame_ms"] = slowest;
        state.counters["splash_s"] = Time::RealTotal();
    }
}

/// An hour of play with a picture every second, then 50 reloads of the scene.
void Memory(benchmark::State& state) {
    const TempFolder folder;
    bots::Player player(folder.Path(), 1, std::make_unique<GameActiveData_Normal>());
    HeadlessHost& host = player.GetHost();
    const auto play = [&](int minutes) {
        for (int turn = 0; turn < minutes * 60; ++turn) {
            if (GameManager::I().IsFinish) GameManager::I().StartNewGame();
            player.TakeTurn(bots::Player::Style::Aiming);
            host.Draw();
            host.Recorded() = {};
        }
    };
    for (auto _ : state) {
        play(10);
        state.counters["MB_at_10_min"] = ResidentMegabytes();
        play(50);
        state.counters["MB_at_60_min"] = ResidentMegabytes();
        for (int reload = 1; reload <= 50; ++reload) {
            Scenes::Load(kGameScene);
            host.RunSeconds(0.5);
            host.Draw();
            if (reload == 5 || reload == 50)
                state.counters[fmt::format("MB_at_{}_reloads", reload)] = ResidentMegabytes();
        }
    }
}

// First in the program, so that the start finds nothing loaded and the memory is the game's alone.
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
