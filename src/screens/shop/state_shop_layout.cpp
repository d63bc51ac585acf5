/*
 * Builds the shop page: a scrolling column of tiles under a header with the title, the close
 * button and the coin holder. Layout makes the list and passes it to LaySpecials, LayBundles and
 * LayPacks, whose order of calls is the order of the tiles. Each tile is created and kept in a
 * member of the screen, then given a button tied to its handlers. The buttons that involve ad
 * removal or the beginner offer are also enrolled with RemoveAdButtonController.
 */
#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "ads/remove_ad_button_controller.h"
#include "engine/render/shine.h"
#include "engine/ui/column.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/wiring.h"
#include "screens/offers/special_offer_controller.h"
#include "screens/shop/shop_tiles.h"
#include "screens/shop/state_shop.h"

namespace {

// Sizes both the header and the list's area, so a change here keeps the two in step.
constexpr float kHeaderHeight = 140;

// Goods without coins skip UpdateUI, so a tile such as the plain no-ads one shows just its `line`.
// The tile is laid out before its amounts are set.
ShopBundle& AddBundle(Object& list, std::string_view name, std::string_view art, Color color, Goods goods,
                      std::string_view line = {}) {
    auto& tile = list.AddChild().Add<ShopBundle>();
    tile.Layout(name, art, color, line);
    if (goods.coins > 0) tile.UpdateUI(goods.coins, goods.boosters);
    return tile;
}

/// The piles grow with `size`, from 1.
ShopPack& AddPack(Object& list, int size, Goods goods) {
    // The free tiles use sizes 1 and 2 and the paid packs 3 to 8, so size 3 draws "coins/pile_3".
    auto& tile = list.AddChild().Add<ShopPack>();
    tile.Layout(fmt::format("coins/pile_{}", size));
    tile.UpdateUI(goods.coins);
    return tile;
}

// The tile itself says where its button goes, so bundles and packs can share this helper.
ui::Button& PriceOn(const ShopTile& tile) {
    return AddPriceButton(tile.GetObject(), tile.ButtonSpot());
}

}  // namespace

void StateShop::Layout() {
    Object& page = LayPage();
    REFER(Scroll, kit::List(page, kit::Fill({0, kHeaderHeight / 2}, {0, -kHeaderHeight / 2}), 0));
    Object& list = Scroll->Content();
    list.Add<ui::Column>(18.f, 26.f);
    LaySpecials(list);
    LayBundles(list);
    LayPacks(list);

    // The header, title, close button and coin holder are children of the page, not of the list's
    // content, so they stay in place while the tiles scroll.
    kit::Header(page, kHeaderHeight);
    kit::Title(page, {At::Top, {40, -68}, {240, 76}}, "Shop");
    WIRE(kit::CloseButton(page, kit::kPageRightButton), OnCloseClicked);
    _coins = &AddCoinHolder(page, {At::TopLeft, {136, -66}, {208, 58}});
    CoinShiny = &_coins->CoinTemplate->Add<render::Shine>();
}

void StateShop::LaySpecials(Object& list) {
    // The amounts come from SpecialOfferController, so the shop and the offer share one definition
    // of this bundle.
    REFER(SpecialBeginner, AddBundle(list, "Beginner", "bundles/beginner", palette::Orange,
                                     SpecialOfferController::kBeginnerBundle));
    // The address names the controller's member that this button is enrolled under. The three
    // buttons enrolled by the shop each use a different one.
    RemoveAdButtonController::Enrol(
        &RemoveAdButtonController::specialShop,
        WIRE_PURCHASE(PriceOn(*SpecialBeginner), "beginner", OnClicked, OnBoughtBeginner));
    REFER(SpecialNoAds, AddBundle(list, "No ads", "bundles/no_ads", palette::Orange, kSpecialNoAds,
                                  "and no more\nad breaks"));
    // This product is "shopNoAds", not the "removeAds" of the plain tile, because it brings 200
    // coins as well and has its own purchase handler.
    RemoveAdButtonController::Enrol(
        &RemoveAdButtonController::removeShopSpecial,
        WIRE_PURCHASE(PriceOn(*SpecialNoAds), "shopNoAds", OnClickRemoveAdSpecialShop, OnBoughtSpecialNoAds));

    // Follows the order of TimeLefts: index 0 belongs to the beginner tile and index 1 to the
    // no-ads tile. The pills start without text.
    for (const ShopBundle* tile : {SpecialBeginner, SpecialNoAds}) {
        render::Label& left =
            kit::Pill(tile->GetObject(), {At::TopRight, {-106, -46}, {172, 46}}, {}, palette::Rose);
        left.GetObject().SetName("TimeLefts");
        TimeLefts.push_back(&left);
    }
}

void StateShop::LayBundles(Object& list) {
    REFER(Master, AddBundle(list, "Master", "bundles/bundle_1", palette::Cubes[4], kMaster));
    REFER(Super, AddBundle(list, "Super", "bundles/bundle_2", palette::Cubes[5], kSuper));
    REFER(Mega, AddBundle(list, "Mega", "bundles/bundle_3", palette::Cubes[6], kMega));
    REFER(Giant, AddBundle(list, "Giant", "bundles/bundle_4", palette::Cubes[7], kGiant));
    REFER(Legend, AddBundle(list, "Legendary", "bundles/bundle_5", palette::Cubes[8], kLegend));
    REFER(NoAd, AddBundle(list, "No ads", "no_ads", palette::Slate, {}, "No banners and\nno ad breaks"));

    // Tile, product id and handler are paired by hand. Master's tile shows kMaster and
    // OnBoughtMaster sells kMaster, so a swapped handler would sell something other than what the
    // tile shows.
    WIRE_PURCHASE(PriceOn(*Master), "master", OnClicked, OnBoughtMaster);
    WIRE_PURCHASE(PriceOn(*Super), "super", OnClicked, OnBoughtSuper);
    WIRE_PURCHASE(PriceOn(*Mega), "mega", OnClicked, OnBoughtMega);
    WIRE_PURCHASE(PriceOn(*Giant), "giant", OnClicked, OnBoughtGiant);
    WIRE_PURCHASE(PriceOn(*Legend), "legendary", OnClicked, OnBoughtLegendary);
    // The start-from dialog sells the same "removeAds" product, but enrols its button under
    // another member.
    RemoveAdButtonController::Enrol(
        &RemoveAdButtonController::removeShop,
        WIRE_PURCHASE(PriceOn(*NoAd), "removeAds", OnClickRemoveAdShop, OnBoughtNoAds));
}

void StateShop::LayPacks(Object& list) {
    REFER(PackVideo, AddPack(list, 2, kFree));
    REFER(VideoReward,
          WIRE(AddVideoButton(PackVideo->GetObject(), PackVideo->ButtonSpot(), "Free"), OnVideoClicked));
    // The free tile comes after the video tile in the list, although its pile is the smaller one.
    REFER(PackFree, AddPack(list, 1, kFree));
    REFER(FreeReward, WIRE(kit::Button(PackFree->GetObject(), PackFree->ButtonSpot(), palette::Orange, "GET"),
                           OnFreeClicked));
    // Needs FreeReward to be set first, as it takes that button's caption, which reads "GET" until
    // it is changed.
    REFER(FreeCoinTimeText, kit::Caption(*FreeReward));

    // REFER hands back the tile it stores, so one expression builds the pack, keeps it and prices
    // it. The numbers run with fixed offsets: pack01 has entry 0 and pile 3, pack06 has entry 5
    // and pile 8.
    WIRE_PURCHASE(PriceOn(REFER(Pack1, AddPack(list, 3, kPacks[0]))), "pack01", OnClicked, OnBoughtPack01);
    WIRE_PURCHASE(PriceOn(REFER(Pack2, AddPack(list, 4, kPacks[1]))), "pack02", OnClicked, OnBoughtPack02);
    WIRE_PURCHASE(PriceOn(REFER(Pack3, AddPack(list, 5, kPacks[2]))), "pack03", OnClicked, OnBoughtPack03);
    WIRE_PURCHASE(PriceOn(REFER(Pack4, AddPack(list, 6, kPacks[3]))), "pack04", OnClicked, OnBoughtPack04);
    WIRE_PURCHASE(PriceOn(REFER(Pack5, AddPack(list, 7, kPacks[4]))), "pack05", OnClicked, OnBoughtPack05);
    WIRE_PURCHASE(PriceOn(REFER(Pack6, AddPack(list, 8, kPacks[5]))), "pack06", OnClicked, OnBoughtPack06);
}
