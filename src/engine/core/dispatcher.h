#pragma once

#include <functional>

#include "engine/core/handle.h"

/// The way back to the main thread.
namespace Dispatcher {

/// Queues work for the next frame's queued-work stage, unless its owner is gone by then. Any thread may call
/// this, with an Owner that was made on the main thread.
void Post(Owner owner, std::function<void()> work);

/// The frame's step: runs what was queued before it began, in order.
void RunPosted();

}  // namespace Dispatcher
