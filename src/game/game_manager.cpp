/*
 * Begins games and runs the work of each frame. Play takes over a mode and either restores its
 * stored game or calls StartNewGame, where Restart also ends up after closing the old game's
 * books. StartNewGame empties the well, resets the counters from the mode, and only then deals the
 * first cube.
 */
#include "game/game_manager.h"

#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "framework/audio_system.h"
#include "framework/g_pool_manager.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/constant.h"
#include "game/hud/state_game.h"
#include "game/play_area/aim_guide.h"
#include "online/firebase_remote_config_mgr.h"
#include "online/firebase_server.h"

namespace {

/// A game's record starts at the 128, so that the cubes that are dealt, and the next, set none.
constexpr int kFirstRecord = 6;
// An index stands for 2 to the power of index + 1: 6 is the 128, 8 the 512.
constexpr int kBoostIndex = 8;

}  // namespace

void GameManager::OnCreate() {
    RefundUnusedContinue();
    AdsManager::I().InitInit();
    Kestrum::SaveGameManager::I().Load(true, true);
    AudioSystem::Init();
}

void GameManager::OnStart() {
    ObstacleCreateEffect->SetActive(false);
    ObstacleCreateEffect->SetWorldPosition(ObstacleStartTf->WorldPosition());
}

void GameManager::OnFrame() {
    intersTimeCounter += Time::RealDelta();
    // Placed anew each frame at its own x, even while touch is disabled or the game is over; the
    // aim guide and the danger test stop then.
    if (_currentInitBlock) PlaceWaitingBlock(_currentInitBlock->GetObject().WorldPosition().x);
    if (IsFinish || DisableTouch) return;
    if (_currentInitBlock) Director->Follow(*_currentInitBlock);
    TestDanger();
}

void GameManager::Play(std::unique_ptr<GameActiveData> activeData) {
    // Has to come first, as the steps below ask the new mode for its stored game and its rules.
    ActiveData = std::move(activeData);
    ResetInterTimeCounter();
    Hud().UpdateCounts();
    currentGameData = SavedGame::FromJson(ActiveData->SaveGame());
    if (CheckSaveGame()) {
        // A stored game says nothing of coins, so the flag of the game before must not carry over.
        IsHasCoinOnBoard = false;
        RestoreGame();
    } else {
        StartNewGame();
    }
    GetMyRankAndUpdateGameUI();
    IsStarted = true;
}

void GameManager::StartNewGame() {
    ResetInterTimeCounter();
    // Must precede CreateInitBlock, because it sends every cube back to the pool, the waiting one
    // included.
    ClearWell();
    nextBlockIndex = kNoIndex;
    initBlockCount = reviveTime = comboCount = 0;
    IsHasCoinOnBoard = *CAN_SHOW_NEXT_BLOCK = false;
    highestIndex = kFirstRecord;
    BlockIndexController::I().Init();
    ContinueCount = ActiveData->GetContinueCount();
    // -1 in the normal mode, which has no obstacles, and 3 in the daily challenge.
    ObstacleTurnCount = ActiveData->GetObstacleTurn(0);
    score = 0;
    ActiveData->OnScoreChanged(score, false);
    Hud().OnStartNewGame();
    Hud().UpdateObstacleTurn();
    CreateInitBlock(kNoIndex);
    UpdateBoosterAvailability();

    // The daily challenge reports a highest score of 0, so this offer never opens there.
    if (ActiveData->IsStartFromEnable() && ActiveData->GetHighestScore() > 0) {
        Log::Warning("start from");
        StateManager::I().LoadPopup("StartFrom", true);
    }
}

void GameManager::Restart() {
    // Has to happen while score still belongs to the old game; StartNewGame sets it to 0.
    ActiveData->SetHighScore(score);
    // Merges under way still count for the game that ends here, but open nothing over the next.
    for (const Merge& merge : _merges) CountMerge(merge.firstBefore.index + 1);
    ActiveData->OnStartNewGame();
    ClearGameData();
    StartNewGame();
}

void GameManager::ClearWell() {
    // Left alive, this tween would end by dealing a cube into the next game, and the ending
    // routine could open its pop-up there.
    tween::Kill(kSpawnId);
    _ending.Stop();
    // At once: a fade would stand still behind the pop-up that a new game may open.
    CutWarning();
    IsFinish = isDanger = false;

    // The pool also knows the cubes that are being merged or removed. Their tweens end as they go back.
    for (Object* kind : {BlockTemplate, ComboEffect, MergeEffect, LandingEffect, CannonBallExplose}) {
        if (GPoolManager::I().HasPool(kind)) GPoolManager::I().DespawnAll(kind);
    }
    _currentInitBlock = nullptr;
    // These lists hold plain pointers to pooled cubes, so they must be emptied along with the
    // pool's recall, before a cube is spawned again.
    _blocks.clear();
    _matchingBlock.clear();
    _merges.clear();

    ObstacleCreateEffect->SetActive(false);
    // The exchange empties the member first, so it never lists an obstacle that is already
    // destroyed.
    for (Object* obstacle : std::exchange(ObstacleList, {})) {
        obstacle->SetActive(false);
        obstacle->Destroy();
    }
}

// The cube stays the pool's and is not entered in _blocks or as the waiting cube; that is left to
// the caller.
Block& GameManager::SpawnBlock(int index, Vec3 position, bool withCoin) {
    Object& cube = *GPoolManager::I().Spawn(BlockTemplate);
    cube.SetWorldPosition(position);
    Block& block = *cube.Get<Block>();
    block.OnInit(index, withCoin);
    return block;
}

void GameManager::StartWithBoost() {
    if (_currentInitBlock) _currentInitBlock->SetIndex(kBoostIndex);
}

void GameManager::StartWithShowNextBlock() {
    Hud().UpdatePreviewBlock(nextBlockIndex);
}

void GameManager::ResetInterTimeCounter() {
    intersTimeCounter = 0;
    StateManager::I().ResetInterGeneralTimerCounter();
}

bool GameManager::CanShowIntersGame() const {
    // The counter grows by real time in OnFrame and restarts at 0 with each Play and new game, so
    // the wait begins again there.
    return intersTimeCounter > *FirebaseRemoteConfigMgr::timeBetween2IntersGameplay;
}

void GameManager::CheckAndPostScore(std::optional<int> postScore) {
    FirebaseServer::I().CheckAndPostScore(postScore);
}

void GameManager::GetMyRankAndUpdateGameUI() {
    FirebaseServer::I().GetMyRank(Constant::LeaderboardTypeCountry);
    FirebaseServer::I().GetMyRank(Constant::LeaderboardTypeGlobal);
}
