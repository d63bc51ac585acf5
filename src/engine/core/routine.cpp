/*
 * Keeps started routines in one list, in starting order, and resumes each when its wait has run
 * out. Stopping only clears the owner. The entry is freed later by Sweep, because a routine may
 * stop itself while its own frame is running.
 */
#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"

namespace {

struct Running {
    std::uint64_t number;
    Owner owner;  // Cleared to stop the routine, which may be the one that is asking.
    Routine routine;
    Wait wait{};
    std::uint64_t waitingSinceFrame = 0;

    bool IsOver() const { return !owner || routine.IsDone(); }

    void Resume() {
        Guarded([this] { wait = routine.Resume(); });
        waitingSinceFrame = Time::Frame();
    }
};

PerRun<std::vector<std::unique_ptr<Running>>> running;
// Not reset between runs, so an old RoutineId can't match a new routine. Numbers start at 1, which
// leaves 0 for the empty id.
std::uint64_t lastNumber = 0;

Running* Find(std::uint64_t number) {
    for (const auto& each : *running) {
        if (each->number == number && !each->IsOver()) return each.get();
    }
    return nullptr;
}

}  // namespace

bool RoutineId::IsRunning() const {
    return Find(_number) != nullptr;
}

void RoutineId::Stop() const {
    if (Running* found = Find(_number)) found->owner = nullptr;
}

RoutineId Routines::Start(Owner owner, Routine routine) {
    if (!owner) return {};
    // Each entry has its own allocation, so references to it survive when a resumed routine starts
    // another and the list grows.
    Running& started = *running->emplace_back(new Running{++lastNumber, owner, std::move(routine)});
    started.Resume();
    return RoutineId(started.number);
}

void Routines::Advance() {
    for (std::size_t i = 0; i < running->size(); ++i) {
        Running& each = *(*running)[i];
        // Comes before the countdown, so a held routine's wait stands still.
        if (each.IsOver() || each.waitingSinceFrame == Time::Frame() || Scenes::Holds(*each.owner)) continue;
        each.wait.seconds -= Time::Delta(each.wait.clock);
        if (each.wait.seconds <= Time::kTolerance) each.Resume();
    }
}

void Routines::Sweep() {
    std::erase_if(*running, [](const auto& each) { return each->IsOver(); });
}
