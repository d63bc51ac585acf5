/*
 * Sends each line to the spdlog sinks and then to the listeners, all under one mutex. The sinks
 * are the single-threaded kind, so that mutex is what keeps writers on several threads apart.
 */
#include "engine/core/log.h"

#include <array>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/failure.h"
#include "engine/core/per_run.h"

namespace Log {
namespace {

constexpr std::size_t kFileBytes = 1 << 20;
// Indexed by Level, so the order must stay that of Info, Warning, Error.
constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

struct Outlets {
    std::mutex mutex;
    spdlog::logger logger{""};
    std::vector<std::function<void(Level, std::string_view)>> listeners;
};

PerRun<Outlets> outlets;

void AddSink(spdlog::sink_ptr sink) {
    const std::scoped_lock lock(outlets->mutex);
    outlets->logger.sinks().push_back(std::move(sink));
    // Info is the lowest level that Write passes on, so every line is flushed as it is written.
    outlets->logger.flush_on(spdlog::level::info);
    // A full disk must not fill the terminal instead.
    outlets->logger.set_error_handler([](const std::string&) {});
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(outlets->mutex);
    // Passed as finished text and not as a format, so braces in a line do no harm.
    outlets->logger.log(kLevels[static_cast<std::size_t>(level)],
                        spdlog::string_view_t(line.data(), line.size()));
    // The lock is still held here: a listener that wrote to the log itself would wait for it
    // forever.
    for (const auto& listener : outlets->listeners) listener(level, line);
}

void ToFile(const std::filesystem::path& file) {
    try {
        AddSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, 1));
    } catch (const spdlog::spdlog_ex& failure) {
        throw FatalError(fmt::format("cannot write the log: {}", failure.what()));
    }
}

void ToTerminal() {
    AddSink(std::make_shared<spdlog::sinks::stderr_sink_st>());
}

void ToListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(outlets->mutex);
    outlets->listeners.push_back(std::move(listener));
}

}  // namespace Log
