#pragma once

#include <functional>
#include <utility>

#include "engine/core/failure.h"
#include "engine/tween/animation.h"

namespace tween {

/// Moves a value in a straight line from where it is found to an end value.
template <class T>
class Change : public Animation {
public:
    Change(Owner target, T to, float seconds, std::function<T()> get, std::function<void(T)> set)
        : Animation(target, seconds), _get(std::move(get)), _set(std::move(set)), _first{to, to} {}

private:
    struct Span {
        T from;
        T to;
    };

    /// Where to start for an end value that is not relative.
    virtual T StartFor(T found, T /*to*/) const { return found; }

    void ReadStart() override {
        const T found = _get();
        _span = _first =
            relative ? Span{found, found + _first.to} : Span{StartFor(found, _first.to), _first.to};
    }

    void Show(float progress) override {
        if (std::exchange(_carriesOn, false)) {
            const T found = _get();
            _span = {found, found + (_first.to - _first.from)};
        }
        _set(progress == 1 ? _span.to : _span.from + (_span.to - _span.from) * progress);
    }

    void Undo() override {
        _carriesOn = false;
        _span = _first;
        Guarded([this] { Show(0); });
    }

    void CarryOn() override { _carriesOn = true; }

    std::function<T()> _get;
    std::function<void(T)> _set;
    Span _first;
    Span _span{};
    bool _carriesOn = false;
};

}  // namespace tween
