#pragma once

#include "engine/core/math.h"

class Object;

/// The play area's particle effects.
namespace effects {

// Recipes of templates. A copy goes back to the pool by itself when it is over.

/// A ring and sparks, where a cube is made.
void Merge(Object& object);
/// Dust to both sides, under a cube that hits hard.
void Landing(Object& object);
/// Shards, where a cube is cleared. It plays under a pop-up too.
void Clear(Object& object);
/// A second of stars, for a record.
void Record(Object& object);

/// A cloud out of which an obstacle falls. Not pooled: it plays whenever its object becomes active.
void Obstacle(Object& object);

/// Plays a copy of a template, in the colour of the cube that it comes from.
void Play(Object& original, Vec3 position, Color color = {}, float scale = 1);

}  // namespace effects
