/*
 * Drives the reward pop-ups from entry to the next screen. Entering restarts the confetti and
 * refreshes the coin display; a claim raises the shield, hands over the coins, waits, then closes
 * and opens whatever NextPopup names. The video path ends in the same Claim through a callback, so
 * both buttons share one way out.
 */
#include "game/popups/claim_screens.h"

#include "ads/ad_placements.h"
#include "engine/tween/tweens.h"
#include "framework/extension_methods.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/glow.h"
#include "framework/ui/state_manager.h"
#include "game/game_manager.h"

void ClaimScreen::OnEnter(bool isAnim) {
    // Shown afresh, which replays the shower, and above all else on the panel but the title.
    Confetti->SetActive(false);
    Confetti->SetActive(true);
    Confetti->SetSiblingIndex(static_cast<int>(moveablePanel->Children().size()));
    _ribbon->SetSiblingIndex(static_cast<int>(moveablePanel->Children().size()));
    Confetti->SetScale(0);
    tween::Scale(*Confetti, 1, 0.3f).OnRealTime();
    CoinHolder->UpdateCoinQuanlity();
    GameState::OnEnter(isAnim);
}

void ClaimScreen::Claim(int coins) {
    constexpr float kCoinsFlySeconds = 1.3f;
    StateManager::I().EnableShield();
    CoinHolder->IncreaseGem(coins);
    // IncreaseGem has already been called here, so these 1.3 seconds hold back only the change of
    // pop-up.
    tween::Delay(this, Clock::Real, kCoinsFlySeconds, [this] {
        StateManager::I().ExitPopUp();
        // NextPopup is asked now, not at the click, so the high-score screen reads the mode that
        // is active after the wait.
        StateManager::I().LoadPopup(NextPopup(), true);
    });
}

void ClaimScreen::ClaimForVideo(int coins, std::string placement) {
    WatchVideo(std::move(placement), WhileInFront(*this, [this, coins] { Claim(coins); }));
}

void StateEndWithHighScore::OnEnter(bool isAnim) {
    Score->SetText(ExtensionMethods::ConvertToSmallText(GameManager::I().Score(), 4));
    ClaimScreen::OnEnter(isAnim);
    Glow();
}

void StateEndWithHighScore::OnExit(bool isAnim) {
    ClaimScreen::OnExit(isAnim);
    mySequence.Kill();
}

std::string StateEndWithHighScore::NextPopup() const {
    return std::string(GameManager::I().ActiveData->GetUINameGameOver());
}

void StateEndWithHighScore::Glow() {
    // Entering again would otherwise leave the old pulse running on the same glow, beyond the
    // reach of OnExit.
    mySequence.Kill();
    mySequence = PulseGlow(*CrownAddictive, 0.5f);
}
