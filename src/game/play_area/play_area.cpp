/*
 * Assembles the scene: gravity, the camera, the solid bounds of the well, its looks, and a
 * GameManager wired to all it needs. The bounds here are invisible boxes, while the walls that the
 * player sees come from the scenery. Cubes, stones and effects are built once each as inactive
 * templates under the well, and the GameManager gets pointers to them.
 */
#include "game/play_area/play_area.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "game/block_index_controller.h"
#include "game/game_manager.h"
#include "game/play_area/aim_guide.h"
#include "game/play_area/cube_motion.h"
#include "game/play_area/effects.h"
#include "game/play_area/scenery.h"
#include "theme/palette.h"

namespace play_area {
namespace {

// From rest at kDropPoint, a cube falls 8.02 units to an empty floor in about 0.9 seconds.
constexpr float kGravity = 20;
/// The lever of the balance: with less, a cube that lands askew slides into a gap instead of jamming over it.
constexpr float kCubeFriction = 0.3f;
/// Lets a cube tip over an edge, but not cartwheel across the well.
constexpr float kSpinDamping = 1.5f;
// This is 1.1 below kDropPoint, more than a cube's side, so a stone here clears an upright cube
// that waits there.
constexpr Vec3 kObstacleStart{0, 7.4f, 0};

/// Nothing is thrown through or over walls like these.
constexpr float kWallThickness = 4;
constexpr float kWallHeight = 80;

constexpr Vec3 kEye{0, 4.9f, -12};

/// The lens that lays the inside of the well, at the cubes' faces, exactly on its canvas rectangle.
void AddCamera() {
    // 245 / 2.52 is about 97.2 canvas units to a world unit. The angle is measured at the faces,
    // 11.52 from the eye, and the centre is put at -465 + 4.9 * 97.2, about 11.4, so that y = 0
    // falls on the rectangle's lower edge.
    constexpr float kCanvasPerUnit = kOnCanvas.max.x / kHalfWidth;
    constexpr float kHalfView = Display::kLeastHeight / 2 / kCanvasPerUnit;
    Object& eye = Object::Create("Camera");
    eye.SetLocalPosition(kEye);
    auto& camera = eye.Add<render::Camera>(2 * glm::degrees(std::atan(kHalfView / (kFront - kEye.z))));
    camera.centre = {0, kOnCanvas.min.y + kEye.y * kCanvasPerUnit};
}

Object& AddBound(Object& well, Vec2 centre, Vec2 size, float friction) {
    Object& bound = well.AddChild();
    bound.SetLocalPosition(Vec3(centre, 0));
    bound.Add<physics::Body>(true);
    bound.Add<physics::Collider>(Vec3(size, kCubeSide), friction);
    return bound;
}

// Each box is shifted by half its thickness, so that its inner face lies exactly on the floor at 0
// or the side at 2.52. The side boxes are centred on the floor's level, hence the doubled height.
void AddBounds(Object& well) {
    AddBound(well, {0, -kWallThickness / 2}, {2 * (kHalfWidth + kWallThickness), kWallThickness},
             kCubeFriction)
        .SetTag(kFloorTag);
    for (const float side : {-1.f, 1.f}) {
        AddBound(well, {side * (kHalfWidth + kWallThickness / 2), 0}, {kWallThickness, 2 * kWallHeight}, 0);
    }
}

// The body has to be there before CubeMotion::AddTo, which looks it up and keeps the pointer.
void ObstacleRecipe(Object& object) {
    AddCubeBody(object);
    CubeMotion::AddTo(object, scenery::AddStone(object));
}

// Switched off before it is built, so that a template does not itself fall or play.
Object* Template(Object& well, const char* name, Object::Recipe recipe) {
    Object& original = well.AddChild(name);
    original.SetActive(false);
    return &original.Build(std::move(recipe));
}

}  // namespace

// The well survey knows cubes and stones by a collider of exactly this size; with another, it
// would overlook them.
void AddCubeBody(Object& object) {
    object.Add<physics::Body>(false, kSpinDamping);
    object.Add<physics::Collider>(Vec3(kCubeSide), kCubeFriction);
}

void Build() {
    physics::SetGravity(kGravity);
    AddCamera();
    Object& well = Object::Create("Well");
    AddBounds(well);
    scenery::AddWell(well);

    Object::Create("BlockIndexController").Add<BlockIndexController>();
    // The fields are filled only after Add has returned, so the GameManager cannot count on them
    // in its constructor.
    auto& game = Object::Create("GameManager").Add<GameManager>();
    game.InitPos = kDropPoint;
    game.BoxOverlap = physics::MaskOf(kCubeLayer);
    for (const Color color : palette::Cubes) game.BlockColors.push_back({color, palette::White});
    game.Director = &AimGuide::AddTo(well);
    game.SpriteWarning = &scenery::AddDangerOverlay(well);

    game.BlockTemplate = Template(well, "Cube", Block::Recipe);
    game.ObstacleTemplate = Template(well, "Obstacle", ObstacleRecipe);
    game.MergeEffect = Template(well, "MergeEffect", effects::Merge);
    game.LandingEffect = Template(well, "LandingEffect", effects::Landing);
    game.CannonBallExplose = Template(well, "ClearEffect", effects::Clear);
    game.ComboEffect = Template(well, "RecordEffect", effects::Record);
    game.ObstacleCreateEffect = Template(well, "ObstacleEffect", effects::Obstacle);
    game.ObstacleStartTf = &well.AddChild("ObstacleStart");
    game.ObstacleStartTf->SetLocalPosition(kObstacleStart);
}

}  // namespace play_area
