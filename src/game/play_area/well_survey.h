#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/data/saved_game.h"

class Block;
class Object;

/// Where cubes stand in the well, and what a look at it finds wrong. Stones count as cubes here.
namespace play_area {

/// A cube as the well sees it: its centre, and its turn about the depth axis in degrees.
struct Square {
    Vec2 centre{0};
    float degrees = 0;
};
Square SquareOf(const Object& cube);

/// How far a cube turned so far reaches from its centre, to either side and up or down.
float Reach(float degrees);
/// The clear space between two cubes, measured across their facing sides. Negative when they overlap, by as
/// much as the one would have to move to come clear of the other.
float Gap(const Square& a, const Square& b);
/// How far a cube reaches into a side wall; 0 or less when it does not.
float DepthInWall(const Square& cube);

/// Deeper than this, cubes overlap: a resting stack presses its cubes this much into each other at most.
constexpr float kDeepestPress = 0.03f;
/// Equal cubes closer than this look as if they touched, at any size of the screen.
constexpr float kLooksTouching = 0.1f;

/// The lowest height, from `lowest` up, at which a cube at x overlaps no cube or stone in the well.
float ClearHeight(float x, float lowest);

/// How far a cube must rise to press into none of the cubes or stones below it, as a resting pile presses
/// its cubes. A cube that is held still cannot give way, so a cube squeezed between it and the floor would be
/// pushed out sideways into its neighbours.
float RiseClearOfBelow(const Object& cube);

/// The same cubes, moved as little as they must be so that none stands in a wall, in the floor or in another.
/// For cubes from a save, which may have been made by anyone.
std::vector<SavedGame::Cube> PlaceApart(std::vector<SavedGame::Cube> cubes);

/// What is amiss in the well of the running game.
struct Findings {
    /// Pairs of cubes or stones, the waiting cube with them unless it hovers over a full column, whose
    /// centres are closer than a side less the press above: one lies inside the other.
    int overlaps = 0;
    /// Cubes or stones that stand in a side wall.
    int inWalls = 0;
    /// Pairs of equal cubes that rest as if they touched, and are not merging. A pair may show for a frame
    /// before its merge starts in the next step, so only one that lasts is a fault.
    std::vector<std::pair<const Block*, const Block*>> unmerged;
};
/// Among all of them, at rest or not; the two cubes of a merge under way are off the board, and not seen.
Findings Survey();

}  // namespace play_area
