#pragma once

#include "sounds/synth.h"

namespace sounds {

/// Every sound of the game.
std::span<const Score> Scores();

}  // namespace sounds
