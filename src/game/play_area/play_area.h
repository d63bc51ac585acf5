#pragma once

#include "engine/core/math.h"

class Object;

/// The well and all that is in it. The floor is at y = 0, and the cubes' centres at z = 0.
namespace play_area {

constexpr float kHalfWidth = 2.52f;
constexpr float kCubeSide = 0.96f;
/// How far beyond its sides a cube feels its neighbours. Five cubes spread evenly over the well look as if
/// they touch, so this spans the gaps between them.
constexpr float kTriggerReach = 0.05f;
/// How far beyond its sides a cube that has landed feels an equal neighbour that has landed too. Piles settle
/// with hairline gaps that are wider than the reach above, and a player takes them for touching.
constexpr float kRestingReach = 0.12f;
/// The plane of the cubes' faces.
constexpr float kFront = -kCubeSide / 2;
constexpr Vec3 kDropPoint{0, 8.5f, 0};
constexpr Vec3 kDangerHalfSize{2.5f, 1.5f, 1.5f};
constexpr float kDangerLine = kDropPoint.y - kDangerHalfSize.y;

constexpr const char* kCubeTag = "Block";
/// What a dropped cube lands on, besides other cubes.
constexpr const char* kFloorTag = "ForwardWall";
/// The numbered cubes alone are in this layer.
constexpr int kCubeLayer = 8;

/// The inside of the well, in canvas units from the centre of the screen, whatever the screen's height.
constexpr Box kOnCanvas{{-245, -465}, {245, 425}};
/// The same with its walls and its plinth: controls stay outside this.
constexpr Box kFrameOnCanvas{{-262, -492}, {262, 425}};

/// Adds the camera, the well, the templates and the GameManager to the scene that is being built.
void Build();

/// Gives an object the body and the solid box of a cube.
void AddCubeBody(Object& object);

}  // namespace play_area
