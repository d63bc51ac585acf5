#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// The named values that go with an event, in order.
using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// Where analytics, attribution and crash reports end up: files of JSON lines in the data folder, each
/// bounded in size. Nothing leaves the machine. Any thread may write.
namespace Journal {

enum class Channel { Analytics, Attribution, Crashes };

using Listener = std::function<void(Channel, std::string_view name, const EventParameters&)>;

/// `subject` says whom the line is about: a user id or an install's id.
void Write(Channel channel, std::string_view subject, std::string_view name,
           const EventParameters& parameters);

nlohmann::ordered_json ToJson(const EventParameters& parameters);

/// Also hands each entry to the listener, on the writer's thread and one at a time.
void Listen(Listener listener);

}  // namespace Journal
