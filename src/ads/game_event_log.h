#pragma once

#include "engine/core/per_run.h"

namespace GameEventLog {

/// True while no full-screen ad is showing and no purchase is under way, so that an interstitial may show.
inline PerRun<bool> sessionFlag{true};

}  // namespace GameEventLog
