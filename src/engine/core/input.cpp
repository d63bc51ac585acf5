/*
 * Collects the host's events and hands them out once a frame, updating the pointer and the keys
 * that went down as it goes.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/host.h"
#include "engine/core/per_run.h"

namespace Input {
namespace {

struct State {
    std::vector<InputEvent> events;
    std::vector<Key> wentDown;
    Vec2 pointer{0};
};

PerRun<State> state;

}  // namespace

Vec2 Pointer() {
    return state->pointer;
}

void AsIfAt(Vec2 point, const std::function<void()>& step) {
    const Vec2 was = std::exchange(state->pointer, point);
    step();
    state->pointer = was;
}

bool WentDown(Key key) {
    return std::ranges::find(state->wentDown, key) != state->wentDown.end();
}

void Push(InputEvent event) {
    state->events.push_back(std::move(event));
}

void Dispatch(const std::function<bool(const InputEvent&)>& handler) {
    using enum InputEvent::Kind;
    state->wentDown.clear();
    // The queue is emptied before the loop, so an event pushed by a handler waits for the next
    // Dispatch.
    for (const InputEvent& event : std::exchange(state->events, {})) {
        if (event.kind == Press || event.kind == Move || event.kind == Release) state->pointer = event.point;
        // Stays true when the handler throws, so a key whose handling failed does not count as
        // gone down.
        bool taken = true;
        Guarded([&] { taken = handler(event); });
        // The named keys all have values below 'A', which is 65, so only letters need a debug run.
        const bool admitted = event.key < LetterKey('A') || Host::Current().Options().debug;
        if (event.kind == Key && !taken && admitted) state->wentDown.push_back(event.key);
    }
}

}  // namespace Input
