/*
 * Implements the two game modes that GameManager plays through one interface. The normal mode
 * passes its calls on to GameData, with the running game stored as JSON text. The daily challenge
 * stores just its progress toward the goal of its Date, shows that goal on a banner, and ends the
 * game through GameManager::Win once a merge reaches it.
 */
#include "game/game_active_data.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/tween/tweens.h"
#include "framework/json_extension.h"
#include "framework/ui/state_manager.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"

using Kestrum::ExtensionMethods::JSONExtension::Json;

namespace {

constexpr int kDropsToFirstObstacle = 3;
constexpr int kMoreDropsPerObstacle = 5;
constexpr double kSecondsBeforeComplete = 1.5;

}  // namespace

Json GameActiveData_Normal::SaveGame() const {
    return Kestrum::ExtensionMethods::JSONExtension::Parse(GameData::GetGameData());
}

void GameActiveData_Normal::SetSaveGame(const Json& game) {
    // Null has to be caught here, since dump() would turn it into the text "null" and store that
    // as a game.
    if (game.is_null()) return GameData::ClearSaveGame();
    GameData::SaveGame(game.dump());
}

double GameActiveData_Normal::GetHighestScore() const {
    return GameData::GetHighestScore();
}

void GameActiveData_Normal::SetHighScore(double score) {
    GameData::SetHighestScore(score);
}

void GameActiveData_Normal::OnHighestIndexChange(int highestIndex) {
    GameData::OnHighestIndexChange(highestIndex);
}

bool GameActiveData_Normal::CheckShowEndWithHighScore() const {
    // Strictly greater, so a score that equals the stored best is no new record.
    return GameManager::I().Score() > GetHighestScore();
}

void GameActiveData_Normal::OnStartNewGame() {
    GameData::OnStartNewGame();
}

void GameActiveData_Normal::OnStartNewGameUI() {
    Hud().Best->GetObject().SetActive(true);
    Hud().PreviewGo->SetActive(true);
}

Json GameActiveData_DailyChallenge::SaveGame() const {
    // SavedGame::FromJson gives nothing for null, so Play begins this mode afresh.
    return nullptr;
}

int GameActiveData_DailyChallenge::GetObstacleTurn(int count) const {
    // With 0, 1 and 2 obstacles on the board this gives 3, 8 and 13 drops.
    return kMoreDropsPerObstacle * count + kDropsToFirstObstacle;
}

void GameActiveData_DailyChallenge::OnStartNewGameUI() {
    constexpr float kReadingSeconds = 1;
    constexpr float kFlightSeconds = 0.6f;
    const StateGame& hud = Hud();
    render::Label& text = *hud.DailyChallengeGoalText;
    Object& banner = text.GetObject();
    // Tweens of an earlier start may still be running and would work against the values that are
    // set below.
    tween::Kill(text);
    tween::Kill(banner);
    text.SetAlpha(0);
    text.SetText(fmt::format("Reach {0} points", DailyChallengeData::GoalOf(Date)));
    banner.SetWorldPosition(hud.DailyChallengeGoal1Tf->WorldPosition());
    banner.SetScale(hud.DailyChallengeGoal1Tf->Scale());
    hud.DailyChallengeGoalGo->SetActive(true);
    hud.NextObstacleGo->SetActive(true);

    tween::Fade(text, 1, 0.4f);
    // The banner rests for 1 s while the text fades in, then flies for 0.6 s; move and scale share
    // both times, so they arrive together at 1.6 s.
    tween::Move(banner, hud.DailyChallengeGoal2Tf->WorldPosition(), kFlightSeconds)
        .After(kReadingSeconds)
        .With(Ease::InBack);
    tween::Scale(banner, hud.DailyChallengeGoal2Tf->Scale(), kFlightSeconds)
        .After(kReadingSeconds)
        .With(Ease::InBack);
}

void GameActiveData_DailyChallenge::OnScoreChanged(double score, bool merge) {
    GameManager& game = GameManager::I();
    if (game.IsFinish) return;
    // Capped before the cast, as converting a double beyond the range of int is undefined: 3e9
    // becomes 2147483647.
    const auto points = static_cast<int>(std::min<double>(score, std::numeric_limits<int>::max()));
    GameData::DailyChallenge().SetProgress(Date, points);
    // The score that a game begins with is recorded as progress but cannot win; that takes a
    // merge.
    if (merge && points >= DailyChallengeData::GoalOf(Date)) game.Win(GameOverCoroutine());
}

// Static, so the routine holds no pointer to the mode, which GameManager replaces on the next
// Play.
Routine GameActiveData_DailyChallenge::GameOverCoroutine() {
    const double due = Time::RealTotal() + kSecondsBeforeComplete - Time::kTolerance;
    while (Time::RealTotal() < due) {
        // Every frame, because a booster's pop-up that is still closing lowers the shield when it is done.
        StateManager::I().EnableShield();
        co_await NextFrame();
    }
    StateManager::I().LoadPopup("Complete", true);
}
