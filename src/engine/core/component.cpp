/*
 * Works out from its flags and its object whether a component is live, and calls its steps when
 * that changes.
 */
#include "engine/core/component.h"

#include "engine/core/failure.h"
#include "engine/core/object.h"
#include "engine/core/steps.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLive();
}

bool Component::IgnoresHold() const {
    return _object->IgnoresHold();
}

void Component::Create() {
    Guarded([this] { OnCreate(); });
    _created = true;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = _created && _enabled && _object->IsActiveInTree();
    if (live == _live) return;
    // Stored before the step runs, so that a SetEnabled inside it compares with the new state.
    _live = live;
    if (live && !_startQueued) Steps::QueueStart(*this);
    Guarded([&] { live ? OnEnabled() : OnDisabled(); });
}
