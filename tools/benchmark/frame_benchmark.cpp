// Frames of the real game with 35 cubes on the board.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bots/player.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "support/temp_folder.h"

namespace {

thread_local std::size_t allocations = 0;

constexpr int kLanes = 5;
constexpr int kCubes = 35;

/// A full well of cubes with no equal neighbours, at rest.
class FullWell {
public:
    FullWell() {
        SavedGame game;
        game.currentNumIndex = game.nextBlockIndex = 0;
        for (int cube = 0; cube < kCubes; ++cube) {
            const Vec3 position(cube % kLanes - 2, 0.48f + 0.96f * static_cast<float>(cube / kLanes), 0);
            game.blocks.push_back({position, Vec3(0), cube % 12});
        }
        GameData::SaveGame(game.ToJson().dump());
        GameManager::I().Play(std::make_unique<GameActiveData_Normal>());
        Host().RunSeconds(20);  // Until the first ads have loaded too.
    }

    HeadlessHost& Host() { return _player.GetHost(); }

    /// Nudges every cube, so that none sleeps: the worst that a frame can be.
    static void Stir() {
        for (const Block* block : GameManager::I().Blocks()) {
            auto& body = *block->GetObject().Get<physics::Body>();
            body.SetVelocity(body.Velocity() - Vec2(0, 0.05f));
        }
    }

private:
    TempFolder _folder;
    bots::Player _player{_folder.Path(), 1, std::make_unique<GameActiveData_Normal>()};
};

void FrameWithAllCubesAwake(benchmark::State& state) {
    FullWell well;
    for (auto _ : state) {
        FullWell::Stir();
        well.Host().RunFrame();
    }
}

void PhysicsAloneWithAllCubesAwake(benchmark::State& state) {
    FullWell well;
    for (auto _ : state) {
        FullWell::Stir();
        physics::Advance();
    }
}

void FrameAtRest(benchmark::State& state) {
    FullWell well;
    std::size_t made = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        well.Host().RunFrame();
        made += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
}

void DrawnFrame(benchmark::State& state) {
    FullWell well;
    well.Host().Draw();
    for (auto _ : state) {
        FullWell::Stir();
        well.Host().RunFrame();
        well.Host().Draw();
    }
}

BENCHMARK(FrameWithAllCubesAwake)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsAloneWithAllCubesAwake)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Not inlined, or the compiler takes the pairing of malloc with delete for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
