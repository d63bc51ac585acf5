#pragma once

#include <functional>
#include <optional>

/// The part of PerRun that does not depend on the value's type.
class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    /// Puts every PerRun value back to its initial state. The engine calls this when it stops.
    static void ResetAll() {
        for (PerRunBase* each = _first; each; each = each->_next) each->_reset();
    }

protected:
    explicit PerRunBase(std::function<void()> reset) : _reset(std::move(reset)), _next(_first) {
        _first = this;
    }
    ~PerRunBase() = default;

private:
    static inline PerRunBase* _first = nullptr;
    std::function<void()> _reset;
    PerRunBase* _next;
};

/// A static variable that lives for one run of the app, so that one process can start the app many times.
/// Declare it only with static storage: `static inline PerRun<bool> flag{true};`, then use `*flag`.
template <class T>
class PerRun : PerRunBase {
public:
    template <class... Initial>
    explicit PerRun(Initial... initial)
        : PerRunBase([this, initial...] { _value.emplace(initial...); }), _value(std::in_place, initial...) {}

    // Spelled out because g++ 12 overlooks the template for a static member without an initialiser.
    PerRun() : PerRunBase([this] { _value.emplace(); }), _value(std::in_place) {}

    T& operator*() { return *_value; }
    T* operator->() { return &*_value; }

private:
    std::optional<T> _value;
};
