/*
 * Turns exceptions into readable log lines.
 */
#include "engine/core/failure.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/log.h"

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null when it fails, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

void LogFailure(const std::exception& failure) {
    Log::Error("{}: {}", TypeName(typeid(failure)), failure.what());
}
