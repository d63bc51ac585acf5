/*
 * Brings work from any thread to the main one. Post adds to one list under the lock; RunPosted
 * moves that list into its own and runs it unlocked, so work may post more, which waits for the
 * next call.
 */
#include "engine/core/dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"

namespace {

struct Posted {
    Owner owner;
    std::function<void()> work;
};

struct Queue {
    std::mutex mutex;
    std::vector<Posted> incoming;
    std::vector<Posted> due;  // Main thread only. What the hold keeps back stays here.
};

PerRun<Queue> queue;

}  // namespace

void Dispatcher::Post(Owner owner, std::function<void()> work) {
    const std::scoped_lock lock(queue->mutex);
    queue->incoming.push_back({owner, std::move(work)});
}

void Dispatcher::RunPosted() {
    {
        const std::scoped_lock lock(queue->mutex);
        std::ranges::move(queue->incoming, std::back_inserter(queue->due));
        queue->incoming.clear();
    }
    for (Posted& posted : queue->due) {
        // Work of a vanished owner is removed by the sweep below; held work keeps its place for a
        // later frame.
        if (!posted.owner || Scenes::Holds(*posted.owner)) continue;
        // An empty owner marks the entry as done.
        posted.owner = nullptr;
        Guarded(posted.work);
    }
    std::erase_if(queue->due, [](const Posted& posted) { return !posted.owner; });
}
