/*
 * Lays out the piggy bank popup: the picture, the amount with its bar, and a lower part that
 * either explains or sells. Both forms of picture and lower part are built on the same spot, and
 * `OnEnter` activates the fitting one each time the popup opens.
 */
#include <fmt/format.h>

#include "framework/ui/coin_holder.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "game/piggy/piggy_bank_controller.h"
#include "game/piggy/state_piggy_bank.h"

namespace {

constexpr Color kPink = palette::Cubes[9];

}  // namespace

void StatePiggyBank::Layout() {
    Object& panel = LayDialog("Piggy bank", 900, kPink);
    REFER(CoinHolder, AddCoinHolder(*safeArea));
    WIRE(kit::CloseButton(panel), OnCloseClicked);

    // The rays share its anchor and position, so they stay centred behind the picture.
    const kit::Spot picture{At::Top, {0, -226}, {280, 280}};
    AddRays(panel, {picture.anchor, picture.position, {340, 340}});
    REFER(PiggyBankNotFull, kit::Art(panel, picture, "piggy").GetObject());
    REFER(PiggyBankFull, kit::Art(panel, picture, "piggy_full").GetObject());
    LayProgress(panel);

    // One spot serves both lower parts, so the dialog keeps its shape when the bank becomes
    // buyable.
    const kit::Spot foot{At::Bottom, {0, 166}, {540, 270}};
    REFER(NotFullPart, kit::Plate(panel, foot, palette::Sand, 32).GetObject());
    kit::Art(*NotFullPart, {At::Top, {0, -62}, {84, 84}}, "piggy_coin");
    kit::Paragraph(
        *NotFullPart, {At::Bottom, {0, 88}, {490, 140}},
        fmt::format("Merge cubes that carry a coin to fill it. From {} coins on, you can break it open.",
                    PiggyBankController::CAN_BUY),
        27);

    REFER(FullPart, kit::Node(panel, foot));
    kit::Text(*FullPart, {At::Top, {0, -16}, {520, 36}}, "Break it open before time runs out!", 26,
              palette::SoftInk);
    REFER(TextCountDown, kit::Pill(*FullPart, {At::Top, {0, -80}, {280, 56}}, {}, palette::Ink));
    // The click has to go through `OnPurchaseClicked`, which notes the amount before it starts the
    // order.
    WIRE_PURCHASE(AddPriceButton(*FullPart, {At::Bottom, {0, 74}, {380, 122}}), "piggyBank",
                  OnPurchaseClicked, OnBoughtPiggyBank);
}

void StatePiggyBank::LayProgress(Object& panel) {
    REFER(TextProgress, kit::IconText(panel, {At::Top, {0, -428}, {400, 70}}, "coin", {}, type::Title));
    REFER(ImageProgress, kit::ProgressBar(panel, {At::Top, {0, -500}, {500, 44}}, kPink, palette::Ink));
    Object& bar = ImageProgress->GetObject();
    // The cast avoids an integer division, which would give 0. 1500 of 2000 is 0.75, so the mark
    // stands 375 along the 500 wide bar, where the fill arrives just as the bank can be bought.
    const float mark = static_cast<float>(PiggyBankController::CAN_BUY) / PiggyBankController::MAX;
    kit::Plate(bar, {{mark, 0.5f}, {0, 0}, {6, 56}}, palette::Gold, 3);
    kit::Text(bar, {{mark, 0}, {0, -30}, {90, 30}}, std::to_string(PiggyBankController::CAN_BUY),
              type::Caption, palette::SoftInk);
    kit::Text(bar, {At::BottomRight, {-18, -30}, {90, 30}}, std::to_string(PiggyBankController::MAX),
              type::Caption, palette::SoftInk);
}
