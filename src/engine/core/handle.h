#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

/// The base of everything that a Handle can refer to. Made and destroyed on the main thread only.
class Tracked {
public:
    /// A slot of the table of living things, and which of the slot's tenants is meant.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const;
        bool operator==(const Id&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Id TrackingId() const { return _id; }

    /// Whether this thing's work goes on while the game is held (see Scenes::SetHeld).
    virtual bool IgnoresHold() const { return false; }

private:
    Id _id;
};

/// A reference that reads as empty once its target is gone. Any thread may copy one; only the main thread
/// may look through it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : _target(target), _id(target ? target->TrackingId() : Tracked::Id{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    /// The target, or null when there is none or it is gone.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return _id.IsAlive(); }

    bool operator==(const Handle& other) const { return _id == other._id; }

private:
    T* _target = nullptr;
    Tracked::Id _id;
};

/// Whom a piece of pending work belongs to. The work is dropped when its owner is gone.
using Owner = Handle<const Tracked>;

/// Wraps a callback so that it does nothing once the owner is gone.
template <class Callback>
auto Owned(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... arguments) {
        if (owner) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
