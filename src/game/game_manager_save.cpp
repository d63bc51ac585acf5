/*
 * Writes the running game to its mode's storage and builds it up again. Snapshot collects the
 * state, including merges under way, SaveGameData stores it as JSON, and RestoreGame reads it back
 * from currentGameData, which must be filled first. Two things are kept outside the save: the
 * score of a finished game while the app is away, and the price of a continue that was not used.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "ads/game_event_log.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/block_index_controller.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/play_area/well_survey.h"
#include "services/sheet.h"

void GameManager::OnAppPause(bool paused) {
    // Comes before the test below, because it handles finished games and also has work to do when
    // the app returns.
    KeepFinalScore(paused);
    if (!paused || !IsStarted || IsFinish) return;
    SaveGame(false);
    // Refused during an ad or a purchase, the request would resume the game behind that.
    if (*GameEventLog::sessionFlag && !Sheet::Showing())
        AdsManager::I().ShowInterstitial([](bool) { Log::Warning("HI"); }, "splashAd");
}

// A finished game has no save any more, so its score would be lost if the app never came back. If it does,
// the old best returns: the record is still to be announced and rewarded.
void GameManager::KeepFinalScore(bool paused) {
    // With a best of 900 and a score of 1200, leaving stores 1200 and coming back restores 900.
    // The exchange empties the memory, so the old best is put back once.
    if (paused && IsFinish && ActiveData->CheckShowEndWithHighScore()) {
        _bestBeforeLeaving = GameData::GetHighestScore();
        ActiveData->SetHighScore(score);
    } else if (const auto best = std::exchange(_bestBeforeLeaving, std::nullopt)) {
        GameData::PutBackHighestScore(*best);
    }
}

SavedGame::Cube GameManager::Describe(const Block& block) {
    return {block.GetObject().WorldPosition(), block.GetObject().LocalRotation(), block.Index()};
}

void GameManager::SaveGame(bool force) {
    // Emptied first, so that after a refusal currentGameData holds no older game. The stored save
    // is left as it is.
    currentGameData.reset();
    if (!ActiveData || IsFinish || (score == 0 && !force)) return;
    currentGameData = Snapshot();
    SaveGameData();
}

// Writes the game as OnContinue will leave it, one revive more and no cubes above the line,
// without touching the board. Unlike SaveGame it also works on a finished game. In a daily
// challenge only the price is noted, for a refund.
void GameManager::SaveContinuedGame(int price) {
    if (!ActiveData) return;
    if (ActiveData->Type() == GameActiveData::TypeOfMode::DailyChallenge) {
        if (price > 0) Prefs::SetInt(kUnusedContinueKey, price);
        return;
    }
    SavedGame game = Snapshot();
    ++game.reviveTime;
    std::erase_if(game.blocks, [](const SavedGame::Cube& cube) { return cube.position.y > kContinueLine; });
    currentGameData = std::move(game);
    SaveGameData();
}

SavedGame GameManager::Snapshot() const {
    SavedGame game;
    game.score = score;
    // Between a drop and the next cube nothing waits. CreateInitBlock takes kNoIndex as a request
    // to deal the next index.
    game.currentNumIndex = _currentInitBlock ? _currentInitBlock->Index() : kNoIndex;
    game.canShowNextBlock = *CAN_SHOW_NEXT_BLOCK;
    game.nextBlockIndex = nextBlockIndex;
    for (const Block* block : _blocks) game.blocks.push_back(Describe(*block));
    // As they touched, so that they merge again when the game is restored.
    for (const Merge& merge : _merges)
        game.blocks.insert(game.blocks.end(), {merge.secondBefore, merge.firstBefore});
    game.highestIndex = highestIndex;
    game.reviveTime = reviveTime;
    game.ObstacleTurnCount = ObstacleTurnCount;
    return game;
}

void GameManager::SaveGameData() {
    const auto document = currentGameData->ToJson();
    ActiveData->SetSaveGame(document);
    Log::Write(Log::Level::Warning, document.dump());
}

void GameManager::RefundUnusedContinue() {
    if (const int price = Prefs::GetInt(kUnusedContinueKey); price > 0) GameData::IncreaseGem(price);
    // Deleted after the payment, so a price is returned only once.
    Prefs::Delete(kUnusedContinueKey);
}

void GameManager::ClearGameData() {
    if (ActiveData) ActiveData->SetSaveGame(nullptr);
}

void GameManager::RestoreGame() {
    // A copy, so that nothing called below can change the game while it is being restored.
    const SavedGame game = *currentGameData;
    Log::Info("<color=green>LOAD \n {}</color>", game.ToJson().dump());
    ClearWell();
    ContinueCount = ActiveData->GetContinueCount();
    score = game.score;
    reviveTime = game.reviveTime;
    *CAN_SHOW_NEXT_BLOCK = game.canShowNextBlock;
    // Must be set before CreateInitBlock, which may deal it and draws the preview from it.
    nextBlockIndex = game.nextBlockIndex;
    highestIndex = game.highestIndex;
    for (const auto& [position, rotation, index] : play_area::PlaceApart(game.blocks)) {
        // A saved highest of 5 with a 7 on the board becomes 7.
        highestIndex = std::max(highestIndex, index);
        RestoreBlock(position, rotation, index);
    }
    ObstacleTurnCount = game.ObstacleTurnCount;
    // Needs the final highestIndex, and comes before the waiting cube is made, since
    // CreateInitBlock replaces an index below BotLimit.
    BlockIndexController::I().OnHighestIndexChange();
    CreateInitBlock(game.currentNumIndex);
    Hud().OnStartNewGame();
    Hud().UpdateObstacleTurn();
    // Last, when cubes and waiting cube exist: it removes restored cubes that lie below BotLimit
    // and refreshes the boosters.
    Terminate();
    ActiveData->OnScoreChanged(score, false);
}

void GameManager::RestoreBlock(Vec3 pos, Vec3 rot, int index) {
    Block& block = SpawnBlock(index, pos);
    block.OnInitAferRestore(rot);
    _blocks.push_back(&block);
    ActiveData->OnHighestIndexChange(index);
}
