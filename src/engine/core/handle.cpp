#include "engine/core/handle.h"

#include <vector>

namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1};  // Slot 0 is never let, so the empty id is never alive.
    std::vector<std::uint32_t> free;
};

// Never destroyed: statics that are tracked may outlive any other static.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

bool Tracked::Id::IsAlive() const {
    return TheSlots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Slots& slots = TheSlots();
    ++slots.generations[_id.slot];
    slots.free.push_back(_id.slot);
}
