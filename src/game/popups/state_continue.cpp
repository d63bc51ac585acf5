/*
 * Offers a lost game another go and carries out the answer. Paying with coins and watching a video
 * both save the continued game, then meet in CloseAndContinue, which closes the pop-up and resumes
 * play after a pause. Declining leads to the high-score or game-over pop-up of the mode. The
 * subclasses supply the price and dress up the score, while the shared entry decides which buttons
 * show.
 */
#include "game/popups/state_continue.h"

#include <algorithm>
#include <array>

#include "ads/ad_placements.h"
#include "analytics/tracking_manager.h"
#include "framework/audio_system.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/popups/score_count.h"

namespace {

/// By the number of continues already taken; the last goes on for ever.
constexpr std::array kEndlessPrices{100, 200, 500, 1000};
// Below the dearest endless price, so the daily pop-up keeps its video button at every continue.
constexpr int kDailyPrice = 200;

constexpr float kPayingSeconds = 0.3f;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void ContinueScreen::OnEnter(bool isAnim) {
    // At 100, 200 or 500 both buttons show; at 1000 the comparison fails and only the coin button
    // is left.
    const bool offersVideo = Price() < kEndlessPrices.back();
    CoinAndVideoPart->SetActive(offersVideo);
    CoinOnlyPart->SetActive(!offersVideo);
    RevivePrice1->SetText(std::to_string(Price()));
    // Each part has its own price label, so both are set, whichever part is showing.
    RevivePrice2->SetText(std::to_string(Price()));
    Score->SetText(Hud().Score->Text());
    AudioSystem::playEffect("game_over_cartoon", 1);
    GameState::OnEnter(isAnim);
}

void ContinueScreen::GiveUp() {
    const GameActiveData& mode = *GameManager::I().ActiveData;
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup(
        mode.CheckShowEndWithHighScore() ? "EndWithHighScore" : mode.GetUINameGameOver(), true);
}

void ContinueScreen::OnCoinContinueClicked() {
    // Too few coins open the shop instead: nothing is charged, saved or tracked, and this pop-up
    // is not closed.
    if (GameData::GetGem() < Price()) return OnShopClicked();
    StateManager::I().EnableShield();
    TrackingManager::I().TrackEvent(_coinEvent, {{"price", Price()}});
    // The amount goes in as a negative change: a price of 200 is passed as -200.
    CoinHolder->DecreaseGem(-Price());
    GameManager::I().SaveContinuedGame(Price());
    tween::Delay(this, Clock::Real, kPayingSeconds, [this] { CloseAndContinue(); });
}

void ContinueScreen::OnVideoContinueClicked() {
    WatchVideo(std::string(_placement), WhileInFront(*this, [this] {
                   // A video continue is saved with a price of 0, and before the closing pause,
                   // not after it.
                   GameManager::I().SaveContinuedGame(0);
                   CloseAndContinue();
               }));
}

void ContinueScreen::OnShopClicked() {
    StateManager::I().LoadPopup("Shop", true);
}

void ContinueScreen::CloseAndContinue() {
    StateManager::I().ExitPopUp();
    tween::Delay(this, Clock::Real, kClosingSeconds, [] { GameManager::I().OnContinue(); });
}

void StateContinue::OnEnter(bool isAnim) {
    const render::Label& inGame = *Hud().Best;
    Best->GetObject().SetActive(inGame.IsLive());
    Best->SetText(inGame.Text());
    ContinueScreen::OnEnter(isAnim);
}

int StateContinue::Price() const {
    // Holds the count within the table: 0 continues give 100, 2 give 500, and 3 or more give 1000.
    return kEndlessPrices[std::clamp<int>(GameManager::I().ReviveTime(), 0, kEndlessPrices.size() - 1)];
}

void StateContinueDaily::OnEnter(bool isAnim) {
    ContinueScreen::OnEnter(isAnim);
    // Has to follow the base entry, which overwrites the label with the plain score from the HUD.
    Score->SetText(WithDailyGoal(Score->Text()));
}

int StateContinueDaily::Price() const {
    return kDailyPrice;
}
