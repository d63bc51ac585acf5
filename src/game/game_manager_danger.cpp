/*
 * Ends the game when a cube rests in the zone around the drop point for too long. TestDanger
 * starts the warning when the zone is first occupied and stops it when the zone is free again; if
 * the warning runs out, its last step is EndGame. From there OnContinue can revive the game, while
 * Win finishes it without that ending.
 */
#include <algorithm>
#include <array>

#include "engine/render/visual.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/audio_system.h"
#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "game/play_area/play_area.h"

namespace {

/// The seconds in which the overlay comes, and in which it goes.
struct Flash {
    float in;
    float out;
};

constexpr float kSecondsBeforeFlashing = 0.2f;
// The flashes add up to 3.74 seconds. With the pause before them, the player has 3.94 seconds to
// free the zone.
constexpr std::array<Flash, 8> kFlashes{{{0.5f, 0.5f},
                                         {0.4f, 0.4f},
                                         {0.3f, 0.3f},
                                         {0.2f, 0.2f},
                                         {0.15f, 0.1f},
                                         {0.14f, 0.1f},
                                         {0.13f, 0.1f},
                                         {0.12f, 0.1f}}};
constexpr float kCalmSeconds = 0.2f;

// Colliders without a Block do not count, nor do cubes that are still being shot or are on their
// way out, so a fresh drop through the zone raises no alarm.
bool IsRestingCube(const physics::Collider* collider) {
    const Block* block = collider->GetObject().Get<Block>();
    return block && !block->IsShooting() && !block->IsBeingRemoved();
}

}  // namespace

void GameManager::TestDanger() {
    const auto inZone = physics::OverlapBox(InitPos, play_area::kDangerHalfSize, BoxOverlap);
    if (std::ranges::none_of(inZone, IsRestingCube)) return StopWarning();
    // The exchange returns the old state, so only the change to danger starts the warning. Later
    // tests with the zone still occupied leave it running.
    if (!std::exchange(isDanger, true)) PlaySequenceWarning();
}

void GameManager::CutWarning() {
    SequenceSprite.Kill();
    tween::Kill(*SpriteWarning);
    SpriteWarning->SetAlpha(0);
}

void GameManager::PlaySequenceWarning() {
    // Clears an earlier warning first, so that two sequences never run together and end the game
    // twice.
    CutWarning();
    const tween::Sequence warning = tween::Sequence(this).Pause(kSecondsBeforeFlashing);
    for (const Flash& flash : kFlashes) {
        warning.Call([] { AudioSystem::playEffect("eff_common_btn_01", 1); })
            .Next(tween::Fade(*SpriteWarning, 1, flash.in))
            .Next(tween::Fade(*SpriteWarning, 0, flash.out));
    }
    SequenceSprite = warning.Then([this] { EndGame(); });
}

void GameManager::StopWarning() {
    // Does nothing outside danger, so it can be called on every test. Unlike CutWarning it lets
    // the overlay fade out.
    if (!std::exchange(isDanger, false)) return;
    SequenceSprite.Kill();
    tween::Fade(*SpriteWarning, 0, kCalmSeconds);
}

void GameManager::EndGame() {
    StateManager& screens = StateManager::I();
    screens.EnableShield();
    screens.LoadPopup(ContinueCount != 0 ? ActiveData->GetUINameContinue() : ActiveData->GetUINameGameOver(),
                      true);
    // From here on CanAim refuses touches and SaveGame writes nothing, so the save cleared below
    // does not come back through it.
    IsFinish = true;
    CheckAndPostScore();
    ActiveData->OnStartNewGame();
    ClearGameData();
}

void GameManager::OnContinue() {
    // The continue is now used. Left in place, the price noted by SaveContinuedGame would be paid
    // back by RefundUnusedContinue.
    Prefs::Delete(kUnusedContinueKey);
    // A negative count is not lowered, and EndGame, which tests for nonzero, would go on offering
    // a continue.
    if (ContinueCount > 0) --ContinueCount;
    ++reviveTime;
    TerminateBlockOnContinue();
    IsFinish = false;
}

void GameManager::Win(Routine ending) {
    IsFinish = true;
    // A warning still running would otherwise reach EndGame after the win.
    StopWarning();
    _ending = Run(std::move(ending));
}
