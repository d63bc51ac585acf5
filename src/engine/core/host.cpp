/*
 * Keeps the one living Host within reach through a plain pointer.
 */
#include "engine/core/host.h"

#include <stdexcept>

namespace {

Host* current = nullptr;

}  // namespace

Host::Host(RunOptions options) : _options(std::move(options)) {
    // Thrown before the pointer changes, so the first host stays current.
    if (current) throw std::logic_error("one process runs one app at a time");
    current = this;
}

Host::~Host() {
    current = nullptr;
}

Host& Host::Current() {
    return *current;
}
