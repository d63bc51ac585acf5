#include <algorithm>
#include <cstdlib>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio_system.h"
#include "framework/g_pool_manager.h"
#include "framework/vibrate_manager.h"
#include "game/block_index_controller.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/play_area/aim_guide.h"
#include "game/play_area/play_area.h"
#include "game/play_area/well_survey.h"

namespace {

constexpr float kSecondsToNextCube = 0.3f;
constexpr char kRefusedDropSound[] = "se_blocked";
constexpr float kGrowSeconds = 0.3f;

/// After this many cubes without one, each carries a coin when a draw exceeds the threshold.
constexpr int kCubesWithoutCoin = 10;
constexpr float kCoinThreshold = 0.7f;

/// Obstacles come down at a whole x from the first of these, and below the second.
constexpr int kObstacleLeft = -2;
constexpr int kObstacleRight = 2;
constexpr float kObstacleFirstScale = 0.1f;

/// The lane nearest to the drawn one in which an obstacle that comes down at that height stays within the
/// well: on a pile that reaches the drop point it would stand out of the frame, over the counters. The drawn
/// lane where none does.
int ObstacleLane(int drawn, float height, float highest) {
    const auto fits = [&](int lane) {
        return std::abs(lane) <= GameManager::kAimReach &&
               play_area::ClearHeight(static_cast<float>(lane), height) <= highest;
    };
    for (int apart = 0; apart <= 2 * static_cast<int>(GameManager::kAimReach); ++apart) {
        if (fits(drawn - apart)) return drawn - apart;
        if (fits(drawn + apart)) return drawn + apart;
    }
    return drawn;
}

void Grow(Object& object, float from) {
    object.SetScale(from);
    tween::Scale(object, 1, kGrowSeconds).With(Ease::OutBack);
}

}  // namespace

void GameManager::CreateInitBlock(int i) {
    const bool withCoin = DrawCoin();
    const BlockIndexController& range = BlockIndexController::I();
    int next = nextBlockIndex;
    if (i == kNoIndex) {
        i = next == kNoIndex ? range.ValidIndex() : next;
        next = range.ValidIndex();
    } else {
        if (i < range.BotLimit) i = range.ValidIndex();
        if (next < range.BotLimit) next = range.ValidIndex();
    }
    SetNextBlock(next);

    _currentInitBlock = &SpawnBlock(i, InitPos, withCoin);
    PlaceWaitingBlock(InitPos.x);
    Director->Show(*_currentInitBlock);
    Grow(_currentInitBlock->GetObject(), 0);
    _currentInitBlock->CanShoot = true;
}

bool GameManager::DrawCoin() {
    if (!Hud().CgPiggyBankVideo->takesTouches && !IsHasCoinOnBoard) ++initBlockCount;
    if (initBlockCount <= kCubesWithoutCoin || Random::Game().Value() <= kCoinThreshold) return false;
    IsHasCoinOnBoard = true;
    initBlockCount = 0;
    return true;
}

void GameManager::SetNextBlock(int index) {
    nextBlockIndex = index;
    Hud().UpdatePreviewBlock(index);
}

bool GameManager::CanAim() const {
    return _currentInitBlock && _currentInitBlock->CanShoot && _mouseState && !IsFinish;
}

void GameManager::OnTouchDown() {
    _mouseState = true;
    _startTouchPos = Input::Pointer();
}

void GameManager::UpdateCurrentBlockPos() {
    if (!CanAim()) return;
    const float x = InitPos.x + kAimRate * (Input::Pointer().x - _startTouchPos.x);
    PlaceWaitingBlock(std::clamp(x, -kAimReach, kAimReach));
}

// The waiting cube has no box, so nothing would stop a pile that grows into it, and a cube let go inside a
// pile would burst it apart. It never climbs a pile, though, or it would leave the well's frame and cover the
// counters; over a full column it hovers at the drop point, faded over the pile's top.
void GameManager::PlaceWaitingBlock(float x) {
    Object& cube = _currentInitBlock->GetObject();
    const Vec3 place(x, InitPos.y, InitPos.z);
    if (cube.WorldPosition() != place) cube.SetWorldPosition(place);
    const Vec3 drop = DropPlace(x);
    _currentInitBlock->ShowOverPile(drop.y > InitPos.y, CanDropAt(drop));
}

Vec3 GameManager::DropPlace(float x) const {
    return {x, play_area::ClearHeight(x, InitPos.y), InitPos.z};
}

bool GameManager::IsWaitingOverPile() const {
    return _currentInitBlock && DropPlace(_currentInitBlock->GetObject().WorldPosition().x).y > InitPos.y;
}

void GameManager::OnTouchUp() {
    if (CanAim() && !DisableTouch) Shoot();
    _mouseState = false;
}

void GameManager::Shoot() {
    if (!_currentInitBlock) return;
    const Vec3 place = DropPlace(_currentInitBlock->GetObject().WorldPosition().x);
    if (!CanDropAt(place)) return RefuseDrop();
    // On top of a full column, it merges at once with the cube that it lies on.
    _currentInitBlock->GetObject().SetWorldPosition(place);
    Director->Hide();
    _mouseState = false;
    AudioSystem::playEffect("se_blockdown", 1);
    _currentInitBlock->OnShoot();
    _blocks.push_back(std::exchange(_currentInitBlock, nullptr));
    tween::Delay(this, Clock::Game, kSecondsToNextCube, [this] { SpawnAfterDrop(); }).Named(kSpawnId);
}

// Let go there, it merges at once and the pile grows no higher.
bool GameManager::CanDropAt(Vec3 place) const {
    if (place.y <= InitPos.y) return true;
    const Block& waiting = *_currentInitBlock;
    const Vec3 reach(play_area::kCubeSide / 2 + play_area::kTriggerReach);
    for (const physics::Collider* found : physics::OverlapBox(place, reach, BoxOverlap)) {
        const Block* below = found->GetObject().Get<Block>();
        if (below && below != &waiting && waiting.MergesWith(*below)) return true;
    }
    return false;
}

void GameManager::RefuseDrop() {
    AudioSystem::playEffect(kRefusedDropSound, 1);
    VibrateManager::I().Haptic(Haptic::Light);
    _currentInitBlock->Shake();
}

void GameManager::SpawnAfterDrop() {
    CreateInitBlock(kNoIndex);
    if (ObstacleTurnCount <= 0) return;
    if (--ObstacleTurnCount == 0) {
        CreateObstacle();
        ObstacleTurnCount = ActiveData->GetObstacleTurn(static_cast<int>(ObstacleList.size()));
    }
    Hud().UpdateObstacleTurn();
}

void GameManager::CreateObstacle() {
    Object& obstacle = *GPoolManager::I().Spawn(ObstacleTemplate);
    Vec3 position = ObstacleStartTf->WorldPosition();
    position.x = static_cast<float>(
        ObstacleLane(Random::Game().Int(kObstacleLeft, kObstacleRight), position.y, InitPos.y));
    position.y = play_area::ClearHeight(position.x, position.y);
    obstacle.SetWorldPosition(position);
    Grow(obstacle, kObstacleFirstScale);
    ObstacleList.push_back(&obstacle);

    ObstacleCreateEffect->SetWorldPosition(position);
    ObstacleCreateEffect->SetActive(false);
    ObstacleCreateEffect->SetActive(true);
}
