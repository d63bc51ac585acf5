#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// A failure that the app cannot run with, such as a missing asset. It travels up to main, which prints its
/// message and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A type's name as the source spells it.
std::string TypeName(const std::type_info& type);

/// Logs an exception's type and message as an error.
void LogFailure(const std::exception& failure);

/// Runs a piece of game code. An exception ends that piece and is logged; only a FatalError gets through.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}
