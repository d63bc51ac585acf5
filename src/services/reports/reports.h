#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "services/reports/journal.h"

// The three reporting services, each of which writes to the journal. Any thread may call them.

namespace AnalyticsService {

void SetUserId(std::string id);
/// Events are dropped until collection is switched on.
void SetCollecting(bool collecting);
void LogEvent(std::string_view name, const EventParameters& parameters = {});

}  // namespace AnalyticsService

namespace AttributionService {

/// Events are dropped, and the install has no id, until the service is started.
void Start(std::string_view developerKey, std::string_view appId);
/// Empty while there is none.
std::string InstallId();
/// Every value is sent as text.
void SendEvent(std::string_view name, const EventParameters& parameters = {});
void SetUninstallToken(std::string_view token);

}  // namespace AttributionService

namespace CrashReporter {

void Log(std::string_view text);
void LogException(const std::exception& failure);

}  // namespace CrashReporter
