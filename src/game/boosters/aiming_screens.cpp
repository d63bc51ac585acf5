/*
 * Runs the two pop-ups in which a removal booster is aimed and spent. The hammer casts a ray from
 * the pointer, outlines the cube that it meets and destroys that cube on release. The colour
 * hammer reads its index from TerminatedIndex, outlines the cubes of that number and removes them
 * once confirmed. Both take one from the stored count only after asking GameManager for the
 * removal, then refresh the HUD.
 */
#include "game/boosters/aiming_screens.h"

#include "analytics/tracking_manager.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/transitions.h"
#include "game/block.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"

void AimingScreen::OnEnter(bool) {
    ExtensionMethods::Show(*Top, eDirection::Top, At::Top, At::Top, {}, {}, Ease::OutCirc, durationIn);
    ExtensionMethods::Show(*Bot, eDirection::Bottom, At::Bottom, At::Bottom, {}, {}, Ease::OutCirc,
                           durationIn);
    _canvasGroup->opacity = 0;
    tween::Fade(*_canvasGroup, 1, durationIn).OnRealTime();
}

void AimingScreen::CloseAndRun() {
    Time::SetScale(1);
    StateManager::I().ExitPopUp();
}

void StateBoosterHammer::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateBoosterHammer::OnPointerDown() {
    MoveOutlineTo(GetBlockByRay());
}

void StateBoosterHammer::OnPointerMove() {
    Log::Warning("Pointer Down");
    OnPointerDown();
}

void StateBoosterHammer::OnPointerUp() {
    Block* const block = GetBlockByRay();
    // The outline goes before the checks, so a release that strikes nothing leaves no cube lit.
    MoveOutlineTo(nullptr);
    // A miss returns here at no cost, and the pop-up stays open for another try.
    if (!block || !IsInFront()) return;

    TrackingManager::I().TrackEvent("useHammer");
    Log::Warning("{}", GameData::BoosterHammerQuanlity());
    GameManager::I().TerminateBlock(*block);
    CloseAndRun();
    GameData::IncreaseHammeQuanlity(-1);
    Hud().UpdateBoosterHammerQuanlity();
}

Block* StateBoosterHammer::GetBlockByRay() {
    constexpr float kReach = 15;
    const render::Ray ray = render::Camera::Main()->RayThrough(Input::Pointer());
    const auto hit = physics::CastRay(ray.origin, ray.direction, kReach, GameManager::I().BoxOverlap);
    Block* const block = hit ? hit->collider->GetObject().Get<Block>() : nullptr;
    // A cube that is already being merged or removed is no target, so one cube is not struck
    // twice.
    return block && !block->IsMatching() ? block : nullptr;
}

void StateBoosterHammer::MoveOutlineTo(Block* block) {
    // Returns early while the finger stays on one cube, so a drag does not switch its highlight
    // off and on at every move.
    if (block == CurrentHighlightBlock.Get()) return;
    if (CurrentHighlightBlock) CurrentHighlightBlock->DisableHighlight();
    CurrentHighlightBlock = block;
    if (block) block->Highlight();
}

bool StateBoosterHammerColor::OpenForLowest() {
    const int index = GameManager::I().GetLowestIndex();
    if (!StateGame::IsColorHammerTarget(index)) {
        Hud().UpdateButtonBooster(index);
        return false;
    }
    *TerminatedIndex = index;
    // TerminatedIndex has to be set before the pop-up loads, because OnEnter reads it for the
    // highlight, the swatch and the number.
    StateManager::I().LoadPopup("BoosterHammerColor", true);
    return true;
}

void StateBoosterHammerColor::OnEnter(bool isAnim) {
    PlayTutorial();
    GameManager::I().HighlightBlockWithIndex(*TerminatedIndex);
    AimingScreen::OnEnter(isAnim);
    BackgroundTerminatedBlock->SetColor(Block::ColorOf(*TerminatedIndex));
    TextTerminatedBlock->SetText(Block::TextOf(*TerminatedIndex));
}

void StateBoosterHammerColor::OnExit(bool isAnim) {
    AimingScreen::OnExit(isAnim);
    // The hand's sequence repeats forever, so it has to be stopped here.
    handSequence.Kill();
}

void StateBoosterHammerColor::OnCloseClicked() {
    StateManager::I().ExitPopUp();
    GameManager::I().DisableHighlightBlockWithIndex(*TerminatedIndex);
}

void StateBoosterHammerColor::OnActionClick() {
    CloseAndRun();
    GameManager::I().TerminateBlockWithIndex(*TerminatedIndex);
    GameData::IncreaseBoosterColorQuanlity(-1);
    Hud().UpdateBoosterColorQuanlity();
    TrackingManager::I().TrackEvent("userColorHammer");
}

// Loops a hand that fades in, taps twice with one ring for each tap, and fades out. One round
// takes 0.3 s to appear, 0.4 s for each tap, 0.3 s to vanish and 0.5 s of pause, 1.9 s in all.
void StateBoosterHammerColor::PlayTutorial() {
    constexpr float kSolidRing = 102;
    // An earlier run may have stopped midway, so it is ended and the hand put back to its start
    // before new steps drive it.
    handSequence.Kill();
    ImgHand->SetAlpha(0);
    Hand->SetScale(1);

    const tween::Sequence steps(this);
    steps.Next(tween::Fade(*ImgHand, 1, 0.3f));
    for (render::Shape* ring : {TapEffect, TapEffect2}) {
        Object& object = ring->GetObject();
        object.SetScale(0);
        // A border of 102 is wider than the 75 units from the ring's edge to its centre, so the
        // ring starts as a full disc and thins to an outline as it grows.
        ring->border = kSolidRing;
        steps.Next(tween::Scale(*Hand, 0.9f, 0.1f))
            .Next(tween::Scale(*Hand, 1, 0.3f))
            .Alongside(tween::Scale(object, 1, 0.3f).Then([&object] { object.SetScale(0); }))
            .Alongside(tween::Border(*ring, 1, 0.3f));
    }
    handSequence =
        steps.Next(tween::Fade(*ImgHand, 0, 0.3f)).Pause(0.5f).Repeat(tween::kForever).OnRealTime();
}
