#include "game/play_area/well_survey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "game/game_manager.h"
#include "game/play_area/play_area.h"

namespace play_area {
namespace {

constexpr float kHalfSide = kCubeSide / 2;
/// Taller than any pile that the well can hold.
constexpr float kColumnHeight = 100;
/// A column a hair narrower than a cube, so that a neighbour that only touches its side is not under it.
constexpr float kColumnHalfWidth = kHalfSide - 0.005f;

/// The two directions across a cube's sides.
std::array<Vec2, 2> SidesOf(const Square& cube) {
    const float turn = glm::radians(cube.degrees);
    return {Vec2(std::cos(turn), std::sin(turn)), Vec2(-std::sin(turn), std::cos(turn))};
}

/// How far a cube reaches from its centre along a direction.
float ReachAlong(const Square& cube, Vec2 direction) {
    const auto [across, up] = SidesOf(cube);
    return kHalfSide * (std::abs(glm::dot(across, direction)) + std::abs(glm::dot(up, direction)));
}

bool IsCubeShaped(const physics::Collider& collider) {
    return collider.Size() == Vec3(kCubeSide);
}

bool IsResting(const Block& cube) {
    return !cube.IsShooting() && !cube.IsMatching();
}

}  // namespace

Square SquareOf(const Object& cube) {
    return {Vec2(cube.WorldPosition()), cube.LocalRotation().z};
}

float Reach(float degrees) {
    return ReachAlong({.degrees = degrees}, {1, 0});
}

// The axes across the sides of either cube are the only ones along which two squares can lie apart.
float Gap(const Square& a, const Square& b) {
    float gap = -INFINITY;
    for (const Square* cube : {&a, &b}) {
        for (const Vec2 axis : SidesOf(*cube)) {
            const float apart = std::abs(glm::dot(b.centre - a.centre, axis));
            gap = std::max(gap, apart - ReachAlong(a, axis) - ReachAlong(b, axis));
        }
    }
    return gap;
}

float DepthInWall(const Square& cube) {
    return std::abs(cube.centre.x) + Reach(cube.degrees) - kHalfWidth;
}

float ClearHeight(float x, float lowest) {
    const Vec3 centre(x, lowest - kHalfSide + kColumnHeight / 2, 0);
    float height = lowest;
    for (const physics::Collider* found :
         physics::OverlapBox(centre, {kColumnHalfWidth, kColumnHeight / 2, kHalfSide})) {
        if (!IsCubeShaped(*found)) continue;
        const Square below = SquareOf(found->GetObject());
        height = std::max(height, below.centre.y + Reach(below.degrees) + kHalfSide);
    }
    return height;
}

float RiseClearOfBelow(const Object& cube) {
    const Square square = SquareOf(cube);
    const float reach = Reach(square.degrees);
    float rise = 0;
    for (const physics::Collider* found :
         physics::OverlapBox(Vec3(square.centre, 0), {reach, reach, kHalfSide})) {
        const Object& other = found->GetObject();
        if (&other == &cube || !IsCubeShaped(*found)) continue;
        const Square below = SquareOf(other);
        if (below.centre.y < square.centre.y) rise = std::max(rise, -Gap(square, below));
    }
    return rise;
}

namespace {

/// The lowest place at x, from `lowest` up, where a cube overlaps none of those placed.
Square LowestClear(Square cube, float x, const std::vector<Square>& placed) {
    cube.centre.x = std::clamp(x, -kHalfWidth + Reach(cube.degrees), kHalfWidth - Reach(cube.degrees));
    cube.centre.y = std::max(cube.centre.y, Reach(cube.degrees));
    for (bool moved = true; moved;) {
        moved = false;
        for (const Square& other : placed) {
            if (Gap(cube, other) >= -kDeepestPress) continue;
            cube.centre.y = other.centre.y + Reach(other.degrees) + Reach(cube.degrees);
            moved = true;
        }
    }
    return cube;
}

}  // namespace

// From the bottom up, each where it was, or higher. A cube that would have to climb far goes to the lane
// where it lies lowest instead.
std::vector<SavedGame::Cube> PlaceApart(std::vector<SavedGame::Cube> cubes) {
    constexpr float kLanes[] = {-2, -1, 0, 1, 2};
    std::vector<SavedGame::Cube*> upward;
    for (SavedGame::Cube& cube : cubes) upward.push_back(&cube);
    std::ranges::stable_sort(upward, {}, [](const SavedGame::Cube* cube) { return cube->position.y; });

    std::vector<Square> placed;
    for (SavedGame::Cube* cube : upward) {
        const Square saved{Vec2(cube->position), cube->rotation.z};
        Square place = LowestClear(saved, saved.centre.x, placed);
        for (const float lane : kLanes) {
            const Square there = LowestClear(saved, lane, placed);
            if (there.centre.y + kCubeSide < place.centre.y) place = there;
        }
        cube->position = Vec3(place.centre, cube->position.z);
        placed.push_back(place);
    }
    return cubes;
}

Findings Survey() {
    const GameManager& game = GameManager::I();
    std::vector<const Object*> cubes;
    for (const Block* block : game.Blocks()) cubes.push_back(&block->GetObject());
    for (const Object* stone : game.Obstacles()) cubes.push_back(stone);
    // Over a full column, the waiting cube is only shown in the pile's top.
    if (game.WaitingBlock() && !game.IsWaitingOverPile()) cubes.push_back(&game.WaitingBlock()->GetObject());

    Findings findings;
    for (auto one = cubes.begin(); one != cubes.end(); ++one) {
        const Square square = SquareOf(**one);
        if (DepthInWall(square) > kDeepestPress) ++findings.inWalls;
        for (auto other = one + 1; other != cubes.end(); ++other) {
            if (glm::distance(square.centre, SquareOf(**other).centre) < kCubeSide - kDeepestPress)
                ++findings.overlaps;
        }
    }
    const auto& board = game.Blocks();
    for (auto one = board.begin(); one != board.end(); ++one) {
        for (auto other = one + 1; other != board.end(); ++other) {
            const bool alike = (*one)->Index() == (*other)->Index() && IsResting(**one) && IsResting(**other);
            if (alike && Gap(SquareOf((*one)->GetObject()), SquareOf((*other)->GetObject())) < kLooksTouching)
                findings.unmerged.emplace_back(*one, *other);
        }
    }
    return findings;
}

}  // namespace play_area
