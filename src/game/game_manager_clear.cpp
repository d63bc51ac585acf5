/*
 * Takes cubes off the board by a condition. The removals here run through TerminateWhere, which
 * unlinks each doomed cube at once, lets it disappear a little after the one before, and refreshes
 * the boosters once at the end. TakeOffBoard also serves merges, which unlink their two cubes in
 * the same way.
 */
#include <algorithm>

#include "game/block_index_controller.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"

namespace {

/// Real seconds from one cleared cube to the next.
constexpr float kClearingStep = 0.1f;

}  // namespace

// The waiting cube is not in _blocks until it is dropped, so it does not count here.
int GameManager::GetLowestIndex() const {
    return _blocks.empty() ? kNoIndex : std::ranges::min(_blocks, {}, &Block::Index)->Index();
}

void GameManager::UpdateBoosterAvailability() {
    Hud().UpdateButtonBooster(GetLowestIndex());
}

void GameManager::TakeOffBoard(Block& block) {
    std::erase(_blocks, &block);
    std::erase(_matchingBlock, &block);
    // The pool will hand the cube out again, as another one and somewhere else.
    for (Block* other : _matchingBlock) {
        if (other->MatchBlock == &block) other->MatchBlock = nullptr;
    }
}

void GameManager::TerminateWhere(const std::function<bool(const Block&)>& isDoomed) {
    int cleared = 0;
    // The loop runs over a copy, because TakeOffBoard erases from _blocks and would invalidate the
    // iterators.
    for (Block* block : std::vector(_blocks)) {
        if (!isDoomed(*block)) continue;
        TakeOffBoard(*block);
        // Only removed cubes are counted, so three of them get delays of 0, 0.1 and 0.2 seconds,
        // wherever they stand in the list.
        block->Terminate(static_cast<float>(cleared++) * kClearingStep);
    }
    UpdateBoosterAvailability();
}

void GameManager::TerminateBlock(Block& block) {
    // Compared by address, since several cubes may share an index.
    TerminateWhere([&](const Block& each) { return &each == &block; });
}

void GameManager::TerminateBlockWithIndex(int index) {
    TerminateWhere([&](const Block& block) { return block.Index() == index; });
}

void GameManager::TerminateBlockOnContinue() {
    // SaveContinuedGame drops saved cubes by the same test. The two must agree, or a restored game
    // would differ from the continued one.
    TerminateWhere([](const Block& block) { return block.GetObject().WorldPosition().y > kContinueLine; });
}

void GameManager::Terminate() {
    const int bottom = BlockIndexController::I().BotLimit;
    TerminateWhere([&](const Block& block) { return block.Index() < bottom; });
    // The waiting cube is not in _blocks, so it is raised instead of removed: with a bottom of 3,
    // a waiting 1 becomes a 3.
    if (_currentInitBlock && _currentInitBlock->Index() < bottom) _currentInitBlock->SetIndex(bottom);
    SetNextBlock(bottom);
}

void GameManager::HighlightBlockWithIndex(int index) {
    for (Block* block : _blocks) {
        if (block->Index() == index) block->Highlight();
    }
}

void GameManager::DisableHighlightBlockWithIndex(int index) {
    for (Block* block : _blocks) {
        if (block->Index() == index) block->DisableHighlight();
    }
}
