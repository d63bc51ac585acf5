#include "game/play_area/cube_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/render/model.h"
#include "game/game_manager.h"
#include "game/play_area/effects.h"
#include "game/play_area/play_area.h"
#include "game/play_area/scenery.h"

namespace {

using play_area::kCubeSide;

/// In radians a second, and the rate at which a swing dies: one clear rebound, and still in a third of a
/// second.
constexpr float kSpringRate = 30;
constexpr float kSpringDecay = 13;
constexpr float kUnseen = 0.002f;

constexpr float kDiveStretch = 0.12f;
/// A fall that loses this much speed within a frame is a hit, and this much raises dust.
constexpr float kSoftestHit = 2.5f;
constexpr float kDustyHit = 9;
constexpr float kSquashPerSpeed = 0.045f;
constexpr float kDeepestSquash = 0.2f;
constexpr float kPopSpeed = 11;
/// A few quick swings from side to side, the widest about a twelfth of a side, and still in a third of a
/// second.
constexpr float kShakeRate = 55;
constexpr float kShakeDecay = 11;
constexpr float kShakeSpeed = 4.5f;

constexpr float kTrailWidth = 0.8f;
constexpr float kLongestTrail = 2.8f;
constexpr float kTrailAlpha = 0.5f;
/// In units a second: how fast the tail catches up with a cube that has stopped.
constexpr float kTrailCatchUp = 26;

}  // namespace

void CubeMotion::Spring::Advance(float target, float seconds, float rate, float decay) {
    // The exact solution, which is stable however long the frame.
    const float offset = value - target;
    const float swing = (speed + decay * offset) / rate;
    const float fade = std::exp(-decay * seconds);
    const float cos = std::cos(rate * seconds), sin = std::sin(rate * seconds);
    const float next = fade * (offset * cos + swing * sin);
    speed = fade * rate * (swing * cos - offset * sin) - decay * next;
    value = target + next;
    if (std::abs(value) < kUnseen && std::abs(speed) < kUnseen * rate) *this = {};
}

CubeMotion& CubeMotion::AddTo(Object& cube, render::Model& model) {
    auto& motion = cube.Add<CubeMotion>();
    motion._body = cube.Get<physics::Body>();
    motion._model = &model;

    // Upside down, because a shape can fade only toward its bottom.
    Object& trail = cube.AddChild();
    trail.SetPivot(At::Top);
    motion._trail = &trail.Add<render::Shape>(Color{}, kTrailWidth / 2);
    motion._trail->worldLayer = scenery::kTrails;
    return motion;
}

void CubeMotion::OnEnabled() {
    _stretch = _swell = _shake = {};
    _fallSpeed = _trailLength = 0;
    _isDiving = false;
    Streak(0);
    Deform();
}

void CubeMotion::Dive() {
    _isDiving = true;
    _fallSpeed = -_body->Velocity().y;
    const Color light = _model->GetColor().Lighter(0.25f);
    _trail->SetColor(light.WithAlpha(kTrailAlpha));
    _trail->bottomColor = light.WithAlpha(0);
}

void CubeMotion::Pop() {
    _swell.speed = kPopSpeed;
}

void CubeMotion::Shake() {
    _shake.speed = kShakeSpeed;
}

void CubeMotion::OnFrame() {
    const float seconds = Time::GameDelta();
    if (seconds <= 0) return;
    const float fallSpeed = std::max(-_body->Velocity().y, 0.f);
    const float lost = std::exchange(_fallSpeed, fallSpeed) - fallSpeed;
    if (_isDiving || _trailLength > 0) Streak(seconds);
    if (lost > kSoftestHit) return Hit(lost);

    if (!_isDiving && _stretch.IsAtRest() && _swell.IsAtRest() && _shake.IsAtRest()) return;
    _stretch.Advance(_isDiving ? kDiveStretch : 0, seconds, kSpringRate, kSpringDecay);
    _swell.Advance(0, seconds, kSpringRate, kSpringDecay);
    _shake.Advance(0, seconds, kShakeRate, kShakeDecay);
    Deform();
}

void CubeMotion::Hit(float speed) {
    _isDiving = false;
    _stretch = {-kDeepestSquash * std::min(speed * kSquashPerSpeed, 1.f), 0};
    Deform();
    if (speed < kDustyHit || _body->IsFrozen()) return;
    effects::Play(*GameManager::I().LandingEffect, GetObject().WorldPosition() - Vec3(0, kCubeSide / 2, 0),
                  _model->GetColor());
}

void CubeMotion::Streak(float seconds) {
    _trailLength =
        std::clamp(_trailLength + (_isDiving ? _fallSpeed : -kTrailCatchUp) * seconds, 0.f, kLongestTrail);
    Object& trail = _trail->GetObject();
    trail.SetActive(_trailLength > 0);
    trail.SetSize({kTrailWidth, _trailLength});
    trail.SetLocalRotation({0, 0, 180 - GetObject().LocalRotation().z});
}

void CubeMotion::Deform() {
    // Along whichever of the cube's axes is nearer to upright, and about the side that it stands on.
    const float turn = glm::radians(GetObject().LocalRotation().z);
    const Vec2 up(std::sin(turn), std::cos(turn));
    const int axis = std::abs(up.x) > std::abs(up.y) ? 0 : 1;
    Vec3 scale(1 - _stretch.value * 0.6f, 1 - _stretch.value * 0.6f, 1);
    scale[axis] = 1 + _stretch.value;

    Object& shape = _model->GetObject();
    shape.SetScale(scale * (1 + _swell.value));
    // A swollen cube steps forward, so that it is drawn over its neighbours.
    const Vec2 offset = up * (_stretch.value * kCubeSide / 2) + Vec2(_shake.value, 0);
    shape.SetLocalPosition(Vec3(offset, -2 * std::max(_swell.value, 0.f)));
}
