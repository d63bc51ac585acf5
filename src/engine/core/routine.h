#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/time.h"

/// What a routine waits for. Every wait lasts until the next frame at least.
struct Wait {
    Clock clock = Clock::Real;
    double seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}
constexpr Wait GameSeconds(double seconds) {
    return {Clock::Game, seconds};
}
constexpr Wait RealSeconds(double seconds) {
    return {Clock::Real, seconds};
}

/// A function that can wait: `co_await RealSeconds(0.4);`. Nothing of it runs until it is started.
///
/// g++ 12 miscompiles temporaries inside a co_await expression and co_await inside a condition, so write
/// co_await only as a statement of its own, and poll with `while (!done) co_await NextFrame();`.
/// Take texts and callbacks by value, and never write a routine as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Runs up to the next wait, which it returns, or to the end.
    Wait Resume() {
        _frame.resume();
        return _frame.promise().wait;
    }
    bool IsDone() const { return _frame.done(); }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. Safe to keep and to use after the routine has ended.
class RoutineId {
public:
    RoutineId() = default;
    explicit RoutineId(std::uint64_t number) : _number(number) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::uint64_t _number = 0;
};

namespace Routines {

/// Runs the routine up to its first wait, then goes on with it frame by frame for as long as the owner lives.
RoutineId Start(Owner owner, Routine routine);

/// The frame's step: resumes those whose wait is over, in the order in which they were started.
void Advance();

/// Frees the routines that have ended or lost their owner.
void Sweep();

}  // namespace Routines
