#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The app's log. Any thread may write to it. Lines go nowhere until a host gives them somewhere to go.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(arguments)...));
}

/// A flag as log lines spell it.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

/// Also writes to this file, which is bounded: when it is full it replaces its one predecessor.
void ToFile(const std::filesystem::path& file);

/// Also writes to standard error.
void ToTerminal();

/// Also hands each line to the listener, on the writer's thread and one at a time.
void ToListener(std::function<void(Level, std::string_view)> listener);

}  // namespace Log
