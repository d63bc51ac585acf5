/*
 * Turns each report into one line of JSON and appends it to its channel's file, then passes the
 * entry to the listener if there is one. A single mutex covers rotation, appending and the
 * listener call, so lines from different threads do not mix.
 */
#include "services/reports/journal.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace Journal {
namespace {

/// A file that has grown past this replaces its one predecessor.
constexpr std::uintmax_t kFileBytes = 256 << 10;
// Indexed by the value of Channel, so the order must match that enum.
constexpr std::array kFileNames{"analytics", "attribution", "crashes"};

std::mutex mutex;
PerRun<Listener> listener;

void Append(const std::string& name, const std::string& line) {
    const fs::path& folder = Host::Current().Options().dataDir;
    const fs::path file = folder / (name + ".jsonl");
    std::error_code missing;
    // On an error file_size returns the largest possible value, so the error code has to be tested
    // as well. The size is taken before the append, so a file can pass 262144 bytes by its last
    // line.
    if (fs::file_size(file, missing) > kFileBytes && !missing)
        fs::rename(file, folder / (name + ".1.jsonl"), missing);
    if (!(std::ofstream(file, std::ios::app) << line << std::endl))
        Log::Warning("Cannot write to {}", file.string());
}

}  // namespace

void Write(Channel channel, std::string_view subject, std::string_view name,
           const EventParameters& parameters) {
    const Json entry{
        {"time", std::chrono::floor<std::chrono::seconds>(DateTime::UtcNow().UnixTime()).count()},
        {"subject", subject},
        {"name", name},
        {"params", ToJson(parameters)}};
    const std::scoped_lock lock(mutex);
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw and lose the
    // entry.
    Append(kFileNames[static_cast<std::size_t>(channel)],
           entry.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Called with the mutex held, so a listener must not call Write or Listen itself: it would
    // wait for its own thread.
    if (*listener) (*listener)(channel, name, parameters);
}

Json ToJson(const EventParameters& parameters) {
    Json json = Json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { json[parameter.first] = value; }, parameter.second);
    }
    return json;
}

void Listen(Listener newListener) {
    const std::scoped_lock lock(mutex);
    *listener = std::move(newListener);
}

}  // namespace Journal
