/*
 * Puts the user's or the install's id on analytics, attribution and crash events and writes them
 * to the journal. The setters and Start fill one shared set of identities under a mutex, and the
 * senders work from a copy of it. Analytics depends on the collecting flag and attribution on an
 * install id, while crash reports are written regardless, with an empty user id if none was set.
 */
#include "services/reports/reports.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/failure.h"
#include "engine/core/per_run.h"
#include "services/secret_text.h"

using Journal::Channel;

namespace {

struct Identities {
    std::string userId;
    bool collecting = false;
    std::string installId;
};

std::mutex mutex;
PerRun<Identities> identities;

// Returns a copy, so that the mutex is free again before the journal does its file work and calls
// its listener.
Identities Current() {
    const std::scoped_lock lock(mutex);
    return *identities;
}

}  // namespace

void AnalyticsService::SetUserId(std::string id) {
    const std::scoped_lock lock(mutex);
    identities->userId = std::move(id);
}

void AnalyticsService::SetCollecting(bool collecting) {
    const std::scoped_lock lock(mutex);
    identities->collecting = collecting;
}

void AnalyticsService::LogEvent(std::string_view name, const EventParameters& parameters) {
    const Identities now = Current();
    if (now.collecting) Journal::Write(Channel::Analytics, now.userId, name, parameters);
}

void AttributionService::Start(std::string_view developerKey, std::string_view appId) {
    constexpr std::size_t kDeviceDigits = 12;
    const std::scoped_lock lock(mutex);
    // An empty key leaves the install id as it was, so a service that has not been started stays
    // off. Otherwise the id is the app id, a dash and at most 12 characters of the device id.
    if (!developerKey.empty())
        identities->installId = fmt::format("{}-{}", appId, Device::Id().substr(0, kDeviceDigits));
}

std::string AttributionService::InstallId() {
    return Current().installId;
}

void AttributionService::SendEvent(std::string_view name, const EventParameters& parameters) {
    const std::string id = InstallId();
    if (id.empty()) return;
    EventParameters texts;
    for (const auto& [key, value] : parameters) {
        // Each alternative of the variant is formatted by its own type: the integer 3 becomes the
        // text "3", and a text stays as it is.
        texts.emplace_back(key, std::visit([](const auto& any) { return fmt::to_string(any); }, value));
    }
    Journal::Write(Channel::Attribution, id, name, texts);
}

void AttributionService::SetUninstallToken(std::string_view token) {
    // Only the masked form reaches the journal: "abcdef" is written as "****cdef".
    SendEvent("uninstall_token", {{"token", MaskSecret(token)}});
}

void CrashReporter::Log(std::string_view text) {
    Journal::Write(Channel::Crashes, Current().userId, "log", {{"text", std::string(text)}});
}

void CrashReporter::LogException(const std::exception& failure) {
    Journal::Write(Channel::Crashes, Current().userId, "exception",
                   {{"type", TypeName(typeid(failure))}, {"message", failure.what()}});
}
