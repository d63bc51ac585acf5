/*
 * Debug shortcuts that drive the running game from the keyboard or from direct calls. The key
 * handler compares each letter with the keys that went down and calls the same methods that normal
 * play uses, so saves, popups and the end of the game have their real effects.
 */
#include <nlohmann/json.hpp>

#include "engine/core/input.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/boosters/aiming_screens.h"
#include "game/game_manager.h"
#include "game/piggy/piggy_bank_controller.h"

namespace {

constexpr int kIndicesCleared = 3;
constexpr int kCheatCoins = 500;

}  // namespace

void GameManager::UseGoldHint() {
    if (_currentInitBlock) _currentInitBlock->TranformToGold();
}

void GameManager::CheatBooster() {
    for (int step = 0; step < kIndicesCleared; ++step) {
        // With a BotLimit of 4, the cubes of index 4, 5 and 6 go. Each call counts its delays from
        // zero, so the three groups are cleared side by side.
        TerminateBlockWithIndex(BlockIndexController::I().BotLimit + step);
    }
}

void GameManager::CheatKeyBoard() {
    if (!ActiveData) return;
    const auto pressed = [](char key) { return Input::WentDown(LetterKey(key)); };
    if (pressed('R')) StateManager::I().LoadPopup("Rating", true);
    // Without force, a game with a score of 0 is not written.
    if (pressed('S')) SaveGame(false);
    if (pressed('L')) {
        // RestoreGame reads currentGameData, so the stored save has to be parsed into it first.
        currentGameData = SavedGame::FromJson(ActiveData->SaveGame());
        if (CheckSaveGame()) RestoreGame();
    }
    if (pressed('C')) OnContinue();
    // This is the whole warning, with EndGame at its end.
    if (pressed('P')) PlaySequenceWarning();
    if (pressed('D') && _currentInitBlock) _currentInitBlock->CheatDoule();
    if (pressed('B')) {
        *StateBoosterHammerColor::TerminatedIndex = 1;
        StateManager::I().LoadPopup("BoosterHammerColor", true);
    }
    if (pressed('1')) CheatBooster();
    if (pressed('T')) PiggyBankController::IncreaseProgress(kCheatCoins);
}
