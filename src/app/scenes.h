#pragma once

#include "engine/core/routine.h"

/// The title, shown while the game scene is built.
Routine BuildSplashScene();

/// The play area, the managers and every screen.
Routine BuildGameScene();
