/*
 * Takes components through creation, start and frame steps, and destroys doomed objects. Added
 * creates a component at once or notes it for later, RunStarts moves queued ones on to the frame
 * list, and RunFrame steps that list. The queues hold handles, so whatever dies while waiting
 * reads as null and is skipped.
 */
#include "engine/core/steps.h"

#include "engine/core/failure.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"

namespace {

struct Queues {
    Steps::Uncreated* uncreated = nullptr;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> everyFrame;
    std::vector<Handle<Object>> doomed;
};

PerRun<Queues> queues;

}  // namespace

void Steps::Added(Component& component) {
    if (queues->uncreated) {
        queues->uncreated->push_back(component);
    } else {
        component.Create();
    }
}

void Steps::BuildInto(Uncreated& uncreated, const std::function<void()>& build) {
    // Restores the outer list even if `build` throws, which also lets builds nest.
    struct Restore {
        Uncreated* outer;
        ~Restore() { queues->uncreated = outer; }
    } const restore{std::exchange(queues->uncreated, &uncreated)};
    build();
}

void Steps::Create(const Uncreated& uncreated) {
    for (const Handle<Component>& component : uncreated) {
        // Goes through Added, so inside an outer build the components are passed on to its list
        // instead of being created.
        if (component) Added(*component);
    }
}

void Steps::QueueStart(Component& component) {
    component._startQueued = true;
    queues->starting.push_back(component);
}

void Steps::QueueDestroy(Object& object) {
    queues->doomed.push_back(object);
}

void Steps::RunStarts() {
    auto& starting = queues->starting;
    std::size_t held = 0;
    // By index: a start step may bring more components to life, and they start in this stage too.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (!component) continue;
        if (Scenes::Holds(*component)) {
            // Held components are packed to the front in order: if only B of A, B, C is held, it
            // moves to slot 0 and the list is cut to 1.
            starting[held++] = component;
        } else if (!component->IsLive()) {
            component->_startQueued = false;
        } else {
            queues->everyFrame.push_back(component);
            Guarded([&] { component->OnStart(); });
        }
    }
    starting.resize(held);
}

void Steps::RunFrame() {
    // Nothing may be added to this list during the loop, so RunStarts must not be called from a
    // frame step.
    for (const Handle<Component>& component : queues->everyFrame) {
        if (component && component->IsLive() && !Scenes::Holds(*component)) {
            Guarded([&] { component->OnFrame(); });
        }
    }
    // Inactive and held components stay listed, so they go on later without a new start.
    std::erase_if(queues->everyFrame,
                  [](const auto& component) { return !component || !component->_hasFrameStep; });
}

void Steps::RunAppPause(bool paused) {
    // Holds isn't consulted, so components hear of a pause even while the game is held.
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->IsLive()) Guarded([&] { component->OnAppPause(paused); });
    }
}

void Steps::RunDestruction() {
    // By index: a destroy step may doom more objects.
    for (std::size_t i = 0; i < queues->doomed.size(); ++i) {
        // An object already destroyed along with a doomed parent, or queued twice, is null here.
        if (Object* object = queues->doomed[i].Get()) object->DestroyNow();
    }
    queues->doomed.clear();
}
