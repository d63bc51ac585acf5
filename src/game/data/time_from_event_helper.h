#pragma once

#include <functional>
#include <string_view>

#include "engine/core/date_time.h"

/// Named time stamps in the preferences, all in UTC. A stamp that cannot be read counts as absent.
namespace TimeFromEventHelper {

DateTime Now();

/// Stamps the event with the present moment.
void OnEventExecute(std::string_view key);
bool HasStamp(std::string_view key);

/// The stamp, or DateTime() when there is none.
DateTime GetDateTimeExecuteEvent(std::string_view key);
DateTime TimeExecuteEvent(std::string_view key);

/// How long ago the stamp was taken, and how long until 23:59:59 of its day on the device's clock. Zero when
/// there is none.
TimeSpan TimeFromEvent(std::string_view key);
TimeSpan TimeToNewDay(std::string_view key);

/// Whether that many hours have passed. True with no stamp, and at the very moment of the stamp.
bool MeetConditionToExecuteNextEvent(std::string_view key, int waitingHours);
/// Whether today is a later day than the stamp's; true with no stamp. `onSkip` is told of a day in between.
bool MeetConditionToExecuteNextEvent(std::string_view key, const std::function<void()>& onSkip = {});

}  // namespace TimeFromEventHelper
