#pragma once

#include "engine/core/date_time.h"

namespace Kestrum::ExtensionMethods::DateTimeExtension {

/// Midnight on day 1 of the date's month, of unspecified kind.
inline DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

}  // namespace Kestrum::ExtensionMethods::DateTimeExtension
