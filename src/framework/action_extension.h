#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/failure.h"

namespace Kestrum::ActionExtension {

/// Calls a callback that may not have been set. What it throws is logged, and the caller goes on.
/// The callback is copied, so it may replace or clear the variable that held it.
template <class... Args>
void Execute(std::function<void(Args...)> callback, std::type_identity_t<Args>... arguments) {
    if (callback) Guarded([&] { callback(arguments...); });
}

}  // namespace Kestrum::ActionExtension
