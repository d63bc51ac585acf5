/*
 * Runs the two pop-ups that can end a game. The shared OnEnter reads the score and starts
 * IncreaseScore, which each variant supplies: the normal one counts up the score and then the
 * best, the daily one counts the score with its goal behind it. The click handlers restart the
 * game, open other pop-ups or leave for home or the daily challenge, and the ways out pass through
 * AfterInterstitial.
 */
#include "screens/game_over/state_game_over.h"

#include "ads/ad_placements.h"
#include "engine/ui/canvas.h"
#include "framework/audio_system.h"
#include "framework/extension_methods.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/count_up.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/popups/score_count.h"
#include "screens/rating/rating_cotroller.h"

namespace {

// Starts the count on the label that it writes to and returns the routine's id, so a caller can
// wait for the end or ignore it. The suffix is appended at each step, so it stays in view while
// the number grows.
RoutineId CountTo(render::Label& label, double score, std::string suffix = {}) {
    return label.Run(CountUp(Clock::Real, 0, score, kScoreCountSeconds,
                             [&label, suffix = std::move(suffix)](double shown) {
                                 label.SetText(ExtensionMethods::ConvertToSmallText(shown, 4) + suffix);
                             }));
}

}  // namespace

void GameOverScreen::OnEnter(bool isAnim) {
    AudioSystem::playEffect("game_over_cartoon", 1);
    GameState::OnEnter(isAnim);
    Run(IncreaseScore(GameManager::I().Score()));
}

// The coins are added in the callback handed to WatchVideo, not at the click itself.
void GameOverScreen::OfferFreeCoins(std::string placement) {
    WatchVideo(std::move(placement), [this] { CoinHolder->IncreaseGem(kFreeCoins); });
}

void GameOverScreen::OnRestartClicked() {
    StateManager::I().ExitPopUp();
    GameManager::I().StartNewGame();
}

void GameOverScreen::OnRateClicked() {
    RatingCotroller::Rate();
}

void GameOverScreen::OnPiggyPackClicked() {
    StateManager::I().LoadPopup("PiggyBank", true);
}

void GameOverScreen::OnLeaderboardClicked() {
    StateManager::I().LoadPopup("Leaderboard", true);
}

void GameOverScreen::OnPreviewPointerDown() {
    Canvas().SetEnabled(false);
}

void GameOverScreen::OnPreviewPointerUp() {
    // The button may be released after the pop-up has closed; without the check on Showed, that
    // would switch the canvas of a closed pop-up back on.
    if (Showed) Canvas().SetEnabled(true);
}

// Best stays at 0 until the score has finished counting. The new score is stored before the
// highest is read back, so a record made in this game is already what Best counts up to.
Routine StateGameOver::IncreaseScore(double score) {
    Best->SetText("0");
    const RoutineId count = CountTo(*Score, score);
    while (count.IsRunning()) co_await NextFrame();
    GameData::SetHighestScore(score);
    CountTo(*Best, GameData::GetHighestScore());
}

void StateGameOver::OnHomeClicked() {
    const auto goHome = [] {
        StateManager::I().ExitPopUp();
        StateManager::I().LoadPopup("Home", true);
    };
    AfterInterstitial(StateManager::I().CanShowInterGeneral(), "gameoverHome", WhileInFront(*this, goHome));
}

Routine StateGameOverDaily::IncreaseScore(double score) {
    CountTo(*Score, score, WithDailyGoal({}));
    // There is nothing to wait for, as the count runs by itself on the label; co_return is what
    // makes this function a coroutine.
    co_return;
}

void StateGameOverDaily::ShowInter(std::string reason, std::function<void()> onComplete) {
    AfterInterstitial(StateManager::I().CanShowInterGeneral(), std::move(reason),
                      WhileInFront(*this, std::move(onComplete)));
}

// Clears the pop-ups and rebuilds them with Home below DailyChallenge, so the order of the two
// loads matters. The function is static and uses no member of the screen that it closes.
void StateGameOverDaily::GotoDaily() {
    StateManager& states = StateManager::I();
    states.ExitPopUpAll(false);
    states.LoadPopup("Home", false);
    states.LoadPopup("DailyChallenge", true);
}
