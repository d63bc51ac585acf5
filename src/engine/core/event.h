#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

/// A list of listeners, each of which goes with its owner. Listeners may be added and removed while the
/// event is being raised; those added then are first called the next time.
template <class... Args>
class Event {
public:
    void Add(Owner owner, std::function<void(Args...)> listener) {
        if (_raising == 0) std::erase_if(_listeners, [](const auto& each) { return !each->owner; });
        _listeners.push_back(std::make_unique<Listener>(Listener{owner, std::move(listener)}));
    }

    /// Removes every listener of that owner.
    void Remove(Owner owner) {
        for (auto& each : _listeners) {
            if (each->owner == owner) each->owner = nullptr;
        }
    }

    /// Calls the listeners in the order in which they were added.
    void operator()(Args... arguments) {
        const Raising raising(_raising);
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
            if (_listeners[i]->owner) _listeners[i]->call(arguments...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> call;
    };
    struct Raising {
        explicit Raising(int& counter) : depth(++counter) {}
        ~Raising() { --depth; }
        int& depth;
    };

    std::vector<std::unique_ptr<Listener>> _listeners;
    int _raising = 0;
};
