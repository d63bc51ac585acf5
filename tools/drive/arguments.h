#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace drive {

/// Why a command was not carried out. Its message becomes the answer's "error".
class Refusal : public std::runtime_error {
public:
    template <class... Args>
    explicit Refusal(fmt::format_string<Args...> format, Args&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...)) {}
};

/// A row of a table of names.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

/// What is left of a command's line. Each call takes its part from the front, or throws a Refusal.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string_view Word();
    double Number(double least, double most);

    /// The value that the next word names.
    template <class T, std::size_t Count>
    T Choice(const Named<T> (&choices)[Count]) {
        const std::string_view word = IsEmpty() ? "" : Word();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            names += fmt::format(" {}", name);
        }
        throw Refusal("'{}' is none of:{}", word, names);
    }

    /// All that follows the one blank after the last word, as it stands.
    std::string_view Verbatim();
    /// All that is left, without blanks at its ends.
    std::string_view Rest();

    bool IsEmpty() const;
    /// Refuses a line that goes on. A command calls this before it does anything.
    void End();

private:
    std::string_view _rest;
};

}  // namespace drive
