/*
 * Builds the two kinds of shop tile and writes their amounts. Layout has to run first, because it
 * creates the labels that UpdateUI writes to. A bundle shows coins with boosters or with a line of
 * text; a pack shows coins alone.
 */
#include "screens/shop/shop_tiles.h"

#include <fmt/format.h>

#include "framework/ui/restore_panel.h"
#include "framework/ui/wiring.h"

void ShopTile::OnPurchaseFail() {
    RestorePanel::I().Hide("PURCHASE FAILED");
}

void ShopBundle::Layout(std::string_view name, std::string_view art, Color color, std::string_view line) {
    Object& tile = GetObject();
    tile.SetSize({kWidth, 228});
    kit::Card(tile, kit::Fill(), palette::Paper, 32);
    render::Shape& ground = kit::Plate(tile, {At::Left, {112, 4}, {196, 192}}, color.Lighter(0.25f), 24);
    ground.bottomColor = color;
    kit::Art(ground.GetObject(), kit::Fill({10, 10}), art);

    REFER(Name,
          kit::Text(tile, {At::TopLeft, {352, -46}, {240, 48}}, name, 36, color.Darker(0.25f), At::Left));
    // Takes the left edge of an amount and turns it into the centre that the spot needs: 230 with
    // a width of 210 gives 335.
    const auto addAmount = [&tile](Vec2 at, std::string_view icon, float width,
                                   float size) -> render::Label& {
        render::Label& label =
            kit::IconText(tile, {At::TopLeft, at + Vec2(width / 2, 0), {width, 50}}, icon, {}, size);
        label.style.align = At::Left;
        return label;
    };
    REFER(Coin, addAmount({230, -106}, "coin", 210, 38));
    REFER(Hint, addAmount({226, -168}, "hammer", 110, 28));
    REFER(Freeze, addAmount({338, -168}, "hammer_color", 110, 28));
    if (line.empty()) return;
    // UpdateUI later brings back the coins alone, so the boosters stay hidden and do not run into
    // the line of text.
    for (const render::Label* amount : {Coin, Hint, Freeze}) amount->GetObject().SetActive(false);
    kit::Text(tile, {At::TopLeft, {338, -168}, {212, 60}}, line, 22, palette::SoftInk, At::Left);
}

void ShopBundle::UpdateUI(int coin, int boosterQuantity) {
    Coin->GetObject().SetActive(true);
    Coin->SetText(std::to_string(coin));
    Hint->SetText(fmt::format("x{}", boosterQuantity));
    // Both boosters come in the same quantity, so 3 gives "x3" twice.
    Freeze->SetText(Hint->Text());
}

void ShopPack::Layout(std::string_view art) {
    Object& tile = GetObject();
    tile.SetSize({kWidth, 144});
    kit::Card(tile, kit::Fill(), palette::Paper, 32);
    kit::Art(tile, {At::Left, {112, 5}, {150, 122}}, art);
    REFER(Coin, kit::Text(tile, {At::Left, {336, 4}, {212, 60}}, {}, 48, palette::Ink, At::Left));
}

void ShopPack::UpdateUI(int coin) {
    Coin->SetText(std::to_string(coin));
}
