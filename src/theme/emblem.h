#pragma once

#include <array>

#include "theme/kit.h"

namespace kit {

/// The emblem's three cubes, the top one last.
using EmblemCubes = std::array<Object*, 3>;

/// The game's emblem: three cubes on a plinth, above its name. About 480 by 500, centred on the position.
EmblemCubes Emblem(Object& parent, Vec2 anchor, Vec2 position);

}  // namespace kit
