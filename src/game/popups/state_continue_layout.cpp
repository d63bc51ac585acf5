/*
 * Builds the continue offer that both modes share, and lets each mode finish the score plate
 * through a callback. Two versions of the button row lie on the same spot, and OnEnter shows one
 * of them by price. The no-thanks button is returned unwired because its handler belongs to the
 * subclass.
 */
#include "ads/ad_placements.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/wiring.h"
#include "game/popups/score_plate.h"
#include "game/popups/state_continue.h"

ui::Button& ContinueScreen::LayOffer(const std::function<void(ScorePlate&)>& finishPlate) {
    Object& panel = LayDialog("Continue?", 670);
    REFER(CoinHolder, AddCoinHolder(*safeArea));
    WIRE(CoinHolder->AddPlusButton(), OnShopClicked);

    // Just a pair of references to objects on the panel, so it may go at the end of this method
    // while the labels live on.
    ScorePlate plate(panel, 90);
    REFER(Score, plate.score);
    finishPlate(plate);
    kit::Text(panel, {At::Top, {0, -348}, {530, 40}}, "Clear the top of the stack and play on", 27);

    // Returns the caption, not the button, because OnEnter has to write the price over the "0".
    const auto addCoinButton = [this](Object& part, float x, float width) -> render::Label& {
        return kit::Caption(
            WIRE(kit::Button(part, {At::Centre, {x, 0}, {width, 118}}, palette::Green, "0", "coin"),
                 OnCoinContinueClicked));
    };
    const kit::Spot row{At::Bottom, {0, 210}, {520, 118}};
    REFER(CoinAndVideoPart, kit::Node(panel, row));
    // The pair fills the 520 row: 248 wide at -136 and 136, they span -260 to -12 and 12 to 260,
    // with 24 between.
    REFER(RevivePrice1, addCoinButton(*CoinAndVideoPart, -136, 248));
    REFER(Reward, WIRE(AddVideoButton(*CoinAndVideoPart, {At::Centre, {136, 0}, {248, 118}}, "Free"),
                       OnVideoContinueClicked));
    REFER(CoinOnlyPart, kit::Node(panel, row));
    REFER(RevivePrice2, addCoinButton(*CoinOnlyPart, 0, 360));

    return kit::TextButton(panel, {At::Bottom, {0, 84}, {300, 88}}, "No thanks");
}

void StateContinue::Layout() {
    // Only the endless pop-up adds a best line; its OnEnter fills and shows it from the HUD.
    ui::Button& noThanks = LayOffer([this](ScorePlate& plate) { REFER(Best, plate.AddBest()); });
    WIRE(noThanks, OnNothanksClicked);
}

void StateContinueDaily::Layout() {
    ui::Button& noThanks = LayOffer([](ScorePlate&) {});
    WIRE(noThanks, OnNoThanksClicked);
}
