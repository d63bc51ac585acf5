/*
 * Sells or gives away a booster through the functions held in its Booster, so both shops share the
 * same logic. Purchases and videos end in Add, which changes the stored count and then the label.
 * The HUD is refreshed on exit, or by Add when the shop is no longer showing.
 */
#include "game/boosters/booster_shops.h"

#include "ads/ad_placements.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/state_manager.h"
#include "game/boosters/aiming_screens.h"
#include "game/data/game_data.h"
#include "game/hud/state_game.h"

ShopHammer::ShopHammer()
    : BoosterShop({.title = "Hammer",
                   .art = "hammer",
                   .description = "Smashes any one cube",
                   .countLabel = "HammerQuanlity",
                   .placement = "freeHammer",
                   .count = GameData::BoosterHammerQuanlity,
                   .add = GameData::IncreaseHammeQuanlity,
                   .use = [] { StateManager::I().LoadPopup("BoosterHammer", true); }}) {}

// Use may open nothing: OpenForLowest refuses when the lowest cube is no target, and the count
// then stays as it is.
ShopHammerColor::ShopHammerColor()
    : BoosterShop({.title = "Colour hammer",
                   .art = "hammer_color",
                   .description = "Clears all of the smallest cubes",
                   .countLabel = "HammerColorQuanlity",
                   .placement = "freeHammerColor",
                   .count = GameData::BoosterColorQuanlity,
                   .add = GameData::IncreaseBoosterColorQuanlity,
                   .use = [] { StateBoosterHammerColor::OpenForLowest(); }}) {}

void BoosterShop::OnEnter(bool isAnim) {
    UpdateHammerQuanlity();
    GameState::OnEnter(isAnim);
}

void BoosterShop::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    Hud().UpdateCounts();
}

// A bundle bought in the shop above this one changes the count too.
void BoosterShop::OnFrame() {
    if (Showed) UpdateHammerQuanlity();
}

void BoosterShop::OnCloseClick() {
    StateManager::I().ExitPopUp();
    // Closing with a booster in hand leads straight to using it. The shop exits first, so that
    // ExitPopUp does not act on the pop-up that use opens.
    if (_booster.count() > 0) _booster.use();
}

void BoosterShop::OnFreeBoosterClicked() {
    WatchVideo(std::string(_booster.placement), [this] { Add(1); });
}

void BoosterShop::OnShopClicked() {
    StateManager::I().LoadPopup("Shop", true);
}

void BoosterShop::Buy(int count, int price) {
    // A balance equal to the price is enough. With less, the coin shop opens and nothing is
    // bought, so the player has to press again afterwards.
    if (GameData::GetGem() < price) return OnShopClicked();
    CoinHolder->DecreaseGem(-price);
    Add(count);
}

void BoosterShop::Add(int count) {
    _booster.add(count);
    UpdateHammerQuanlity();
    // A video's reward can arrive after OnExit has refreshed the HUD, so the new count has to be
    // shown from here.
    if (!Showed) Hud().UpdateCounts();
}

void BoosterShop::UpdateHammerQuanlity() {
    _count->SetText(std::to_string(_booster.count()));
}
