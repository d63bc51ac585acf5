#pragma once

class Object;

namespace render {
class Drawable;
class Model;
}  // namespace render

/// The looks of the play area's things. Each function adds children to `parent`.
namespace scenery {

/// The order in which the play area is drawn. The cubes are in layer 0, and effects above all of these.
/// A waiting cube that hovers over a full column is drawn over the pile.
enum Layer { kBack = -6, kPlinth, kWalls, kMarks, kTrails, kGuide = 1, kHovering, kOverlay };

/// The back of the well, its walls, its plinth and the danger line.
void AddWell(Object& parent);
/// The red light of the warning, as bright as its alpha. It starts dark.
render::Drawable& AddDangerOverlay(Object& parent);
/// A weathered cube without a number.
render::Model& AddStone(Object& parent);

}  // namespace scenery
