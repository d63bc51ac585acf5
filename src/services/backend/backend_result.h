#pragma once

#include <chrono>
#include <string>
#include <variant>

/// Why a call to the backend gave no value.
struct BackendFailure {
    enum class Kind {
        Cancelled,    ///< The stop token asked for it. The server may still have acted.
        Unreachable,  ///< No answer came.
        Refused,      ///< The answer was an error status.
        Declined,     ///< A function answered with "result" false.
        Unreadable,   ///< The answer was not of the agreed form.
        Storage,      ///< The credentials could not be stored.
    };

    Kind kind;
    std::string message;  ///< Fit to log or to show as plain text; it holds no secret.
    int status = 0;       ///< A Backend::Status, when refused.
    /// When refused, how long the server asked to be left before it is asked again; 0 when it did not say.
    std::chrono::seconds retryAfter{0};

    bool IsCancelled() const { return kind == Kind::Cancelled; }
};

/// A value, or the failure that stands in its place.
template <class T = std::monostate>
class [[nodiscard]] BackendResult {
public:
    BackendResult(T value) : _outcome(std::move(value)) {}
    BackendResult(BackendFailure failure) : _outcome(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(_outcome); }
    const T& operator*() const { return std::get<T>(_outcome); }
    const T* operator->() const { return &**this; }
    const BackendFailure& Failure() const { return std::get<BackendFailure>(_outcome); }

private:
    std::variant<T, BackendFailure> _outcome;
};
