/*
 * Shows the state of the game around the play area and answers the buttons there. The update
 * methods copy values from GameManager and GameData into labels and switch between the two looks
 * of a part, such as available and not available. Gem changes are stored first, and the coin
 * display catches up afterwards. Button handlers check unlocks, stock or balance, then open a
 * popup, or a shop if something is lacking.
 */
#include "game/hud/state_game.h"

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "framework/extension_methods.h"
#include "framework/ui/coin_effects.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/count_up.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/boosters/aiming_screens.h"
#include "game/constant.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/popups/score_count.h"

namespace {

/// The best cube ever made that unlocks each booster: 1024 and 2048.
constexpr int kColorHammerIndex = 9;
constexpr int kHammerIndex = 10;
constexpr int kScoreDigits = 10;
constexpr float kCoinDelay = 0.1f;

void ShowEither(bool first, Object* shownIfSo, Object* shownIfNot) {
    shownIfSo->SetActive(first);
    shownIfNot->SetActive(!first);
}

void ShowCube(int index, render::Drawable& face, render::Label& number) {
    face.SetColor(Block::ColorOf(index));
    number.SetText(Block::TextOf(index));
}

// Both ways to unlock, by coins and by video, end here. The flag comes first, because
// UpdatePreviewBlock reads it to choose between the cube and the buttons.
void UnlockPreview() {
    *GameManager::CAN_SHOW_NEXT_BLOCK = true;
    GameManager::I().StartWithShowNextBlock();
}

}  // namespace

void StateGame::UpdateCounts() {
    UpdateCoinQuanlityText();
    UpdateBoosterColorQuanlity();
    UpdateBoosterHammerQuanlity();
}

void StateGame::OnStartNewGame() {
    // Coins and an offer left from the last game go before the display is reset.
    RecallPiggyCoins();
    HidePiggyFreeCoin(false);
    UpdateScoreText();
    Best->SetText(ExtensionMethods::ConvertToSmallText(GameData::GetHighestScore(), kScoreDigits));
    for (Object* part : {PreviewGo, NextObstacleGo, &Best->GetObject(), DailyChallengeGoalGo})
        part->SetActive(false);
    // Comes after the optional parts are hidden, so that whatever the mode shows here stays
    // visible.
    GameManager::I().ActiveData->OnStartNewGameUI();
}

void StateGame::UpdateScoreText() {
    // Starts from the number on display and not from the last score: if a count from 100 to 200
    // has reached 150 when the score changes, the new one begins at 150.
    Run(CountUp(Clock::Game, currentDisplayScore, GameManager::I().Score(), kScoreCountSeconds,
                [this](double shown) {
                    currentDisplayScore = shown;
                    Score->SetText(ExtensionMethods::ConvertToSmallText(shown, kScoreDigits));
                }));
}

void StateGame::UpdateObstacleTurn() {
    NextObstacleText->SetText(fmt::format("Obstacle in {0}", GameManager::I().ObstacleTurnCount));
}

bool StateGame::IsColorHammerTarget(int index) {
    // With a BotLimit of 3, a lowest index of 3, 4 or 5 qualifies, and so would any below. An
    // empty board, -1, does not.
    return index != -1 && index <= BlockIndexController::I().BotLimit + 2;
}

void StateGame::UpdateButtonBooster(int index) {
    // This is the player's best cube and not the highest of the current game, so a booster stays
    // unlocked in new games.
    const int best = GameData::HighestNumberIndex();
    ShowEither(best >= kColorHammerIndex, BoosterHammerColorActive, BoosterHammerColorDisactive);
    ShowEither(best >= kHammerIndex, BoosterHammerActive, BoosterHammerDisactive);
    // While the colour hammer is locked, its button has no target to show.
    if (best < kColorHammerIndex) return;
    HammerColor->GetObject().SetActive(IsColorHammerTarget(index));
    // The test also keeps -1 away from ShowCube, which looks up a colour and a text for the index.
    if (IsColorHammerTarget(index)) ShowCube(index, *HammerColorBlockBackground, *HammerColorBlockText);
}

void StateGame::UpdateBoosterHammerQuanlity() {
    const int count = GameData::BoosterHammerQuanlity();
    HammerQuanlity->SetText(std::to_string(count));
    // At zero the other part shows, and a click on the booster leads to its shop.
    ShowEither(count > 0, HammerAvailablePart, HammerNOTAvailablePart);
}

void StateGame::UpdateBoosterColorQuanlity() {
    const int count = GameData::BoosterColorQuanlity();
    BoosterColorQuanlity->SetText(std::to_string(count));
    ShowEither(count > 0, HammerColorAvailablePart, HammerColorNOTAvailablePart);
}

void StateGame::UpdateCoinQuanlityText() {
    _coins->UpdateCoinQuanlity();
}

// The index is used only once the preview is unlocked; until then the unlock buttons take its
// place.
void StateGame::UpdatePreviewBlock(int index) {
    const bool unlocked = *GameManager::CAN_SHOW_NEXT_BLOCK;
    ShowPreviewBlockButtonParent->SetActive(!unlocked);
    ShowEither(unlocked, PreviewBlockActive, PreviewBlockDisative);
    if (unlocked) ShowCube(index, *PreviewBackground, *PreviewNumber);
}

void StateGame::IncreaseGem(int volume) {
    // The balance is stored before any coin flies, so leaving during the animation loses nothing.
    GameData::IncreaseGem(volume);
    Object& coin = *_coins->CoinTemplate;
    Run(CoinEffects::Credit(Clock::Game, kCoinDelay, coin, CoinEffects::CoinsFor(volume), *_coins->CoinValue,
                            volume));
}

void StateGame::DecreaseGem(int volume) {
    // Adds a negative volume: -100 turns a balance of 130 into 30. A positive one would be a
    // credit.
    GameData::IncreaseGem(volume);
    Run(DebitCoins(volume));
}

Routine StateGame::DebitCoins(int volume) {
    // Only the number on display waits here. The wait is in real seconds, while the count after it
    // runs on game time.
    co_await RealSeconds(kCoinDelay);
    Run(CoinEffects::Count(Clock::Game, *_coins->CoinValue, volume));
}

void StateGame::UpdateRank(int type, int rank) {
    // Ranks of other boards are dropped, so that they cannot overwrite the global one. On that
    // board, 12 shows as #12 and an unknown rank as dots.
    if (type != Constant::LeaderboardTypeGlobal) return;
    LeaderboardGlobalRankText->SetText(rank == kNoRank ? "..." : fmt::format("#{0}", rank));
}

void StateGame::OnPauseClicked() {
    AfterInterstitial(MayInterruptPlayer(), "Pause",
                      WhileInFront(*this, [] { StateManager::I().LoadPopup("Pause", true); }));
}

void StateGame::OnShopClicked() {
    StateManager::I().LoadPopup("Shop", true);
}

void StateGame::OnLeaderboardClicked() {
    AfterInterstitial(MayInterruptPlayer(), "gameLeaderboard", WhileInFront(*this, [] {
                          StateManager::I().LoadPopup("Leaderboard", true);
                          GameManager::GetMyRankAndUpdateGameUI();
                      }));
}

void StateGame::OnButtonHammerClicked() {
    // UpdateButtonBooster shows the active part only from kHammerIndex on, so this is the test for
    // the unlock. A locked booster just logs the click.
    if (!BoosterHammerActive->IsActive()) return Log::Warning("hammer clicked");
    StateManager::I().LoadPopup(GameData::BoosterHammerQuanlity() > 0 ? "BoosterHammer" : "ShopHammer", true);
}

void StateGame::OnBoosterColorClicked() {
    if (!BoosterHammerColorActive->IsActive()) return Log::Warning("hammer color clicked");
    // The order matters: a locked hammer never leads to the shop, and an unlocked one without
    // stock leads there before any target is looked for.
    if (GameData::BoosterColorQuanlity() <= 0) return StateManager::I().LoadPopup("ShopHammerColor", true);
    // Opening can fail, and then the click is only logged and no hammer is spent here.
    if (!StateBoosterHammerColor::OpenForLowest()) Log::Warning("Some thing wrong with booster hammer color");
}

void StateGame::OnCoinShowNextBlockClicked() {
    // A balance of exactly 100 is enough. With less, the shop opens and nothing is unlocked or
    // charged.
    if (GameData::GetGem() < kPreviewPrice) return OnShopClicked();
    DecreaseGem(-kPreviewPrice);
    UnlockPreview();
}

void StateGame::OnVideoShowNextBlockClicked() {
    // Costs no coins; the unlock is handed over as the callback of the video.
    WatchVideo("showNextBlock", UnlockPreview);
}

void StateGame::OnBoughtRemoveAd() {
    Log::Warning("--- Purchase Remove Ads at Game");
    RestorePanel::I().InstantHide();
    AdsManager::I().PurchaseRemoveAds();
    RemoveAdButtonController::I().removeGame->SetActive(false);
}

// The way for GameManager to reach the display. The pointer is followed without a test, so the
// screen must have been set in StateManager before the first call.
StateGame& Hud() {
    return *StateManager::I().StateGame;
}
