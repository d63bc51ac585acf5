#include "screens/game_over/state_game_over.h"

#include "ads/ad_placements.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_system.h"
#include "framework/extension_methods.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/popups/score_count.h"
#include "screens/rating/rating_cotroller.h"

namespace {

std::string ShortText(double score) {
    return ExtensionMethods::ConvertToSmallText(score, 4);
}

tween::Tween CountUp(render::Label& label, double score) {
    return CountScore(label, Clock::Real, 0, score, [&label](double shown) { label.SetText(ShortText(shown)); });
}

}  // namespace

void GameOverScreen::OnEnter(bool isAnim) {
    AudioSystem::playEffect("game_over_cartoon", 1);
    GameState::OnEnter(isAnim);
    IncreaseScore(GameManager::I().Score());
}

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
    if (Showed) Canvas().SetEnabled(true);
}

void StateGameOver::IncreaseScore(double score) {
    Best->SetText("0");
    CountUp(*Score, score).Then([this, score] {
        GameData::SetHighestScore(score);
        CountUp(*Best, GameData::GetHighestScore());
    });
}

void StateGameOver::OnHomeClicked() {
    const auto goHome = [] {
        StateManager::I().ExitPopUp();
        StateManager::I().LoadPopup("Home", true);
    };
    AfterInterstitial(StateManager::I().CanShowInterGeneral(), "gameoverHome", WhileInFront(*this, goHome));
}

void StateGameOverDaily::IncreaseScore(double score) {
    CountScore(this, Clock::Real, 0, score,
               [this, goal = WithDailyGoal({})](double shown) { Score->SetText(ShortText(shown) + goal); });
}

void StateGameOverDaily::ShowInter(std::string reason, std::function<void()> onComplete) {
    AfterInterstitial(StateManager::I().CanShowInterGeneral(), std::move(reason), WhileInFront(*this, std::move(onComplete)));
}

void StateGameOverDaily::GotoDaily() {
    StateManager& states = StateManager::I();
    states.ExitPopUpAll(false);
    states.LoadPopup("Home", false);
    states.LoadPopup("DailyChallenge", true);
}
