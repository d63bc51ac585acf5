/*
 * Lays out a booster shop from the texts and art of its Booster, with three offers: one for coins,
 * a larger pack for coins, and one for a video. It sets _count and CoinHolder, which the shop's
 * other methods use without a null test, so it has to run before them.
 */
#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "game/boosters/booster_shops.h"

void BoosterShop::Layout() {
    Object& panel = LayDialog(_booster.title, 850);
    REFER(CoinHolder, AddCoinHolder(*safeArea));
    WIRE(CoinHolder->AddPlusButton(), OnShopClicked);
    WIRE(kit::CloseButton(panel), OnCloseClick);

    AddRays(panel, {At::Top, {0, -196}, {280, 280}});
    Object& picture = kit::Art(panel, {At::Top, {0, -196}, {190, 190}}, _booster.art).GetObject();
    _count = &kit::Pill(picture, {At::BottomRight, {6, 22}, {84, 56}}, {}, palette::Violet);
    _count->GetObject().SetName(std::string(_booster.countLabel));
    kit::Text(panel, {At::Top, {0, -360}, {530, 44}}, _booster.description, 28);

    // The rows are 124 high and their centres 136 apart (376, 240, 104), which leaves gaps of 12.
    const auto addRow = [&](float y, int count) -> Object& {
        Object& row = kit::Plate(panel, {At::Bottom, {0, y}, {530, 124}}, palette::Sand).GetObject();
        kit::Art(row, {At::Left, {70, 0}, {88, 88}}, _booster.art);
        kit::Text(row, {At::Left, {200, 0}, {130, 60}}, fmt::format("x{}", count), 46, palette::Ink,
                  At::Left);
        return row;
    };
    const kit::Spot button{At::Right, {-130, 0}, {228, 94}};
    // The label is made from the same constant that the handler charges, so the price shown and
    // the price paid cannot drift apart.
    WIRE(kit::Button(addRow(376, 1), button, palette::Green, std::to_string(PACK1_PRICE), "coin"),
         OnPack1Clicked);
    WIRE(kit::Button(addRow(240, kPack2Count), button, palette::Green, std::to_string(PACK2_PRICE), "coin"),
         OnPack2Clicked);
    WIRE(AddVideoButton(addRow(104, 1), button, "Free"), OnFreeBoosterClicked);
}
