/*
 * Builds the two offer pop-ups from shared pieces: LayOffer makes the dialog with rays and close
 * button, and AddContents adds the prize, a row of item plates and the price button.
 * StateSpecialOffer gets two complete parts on one panel, of which ShowOffer later activates one,
 * while the cheaper offer has a single set of contents.
 */
#include <vector>

#include <fmt/format.h>

#include "ads/remove_ad_button_controller.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "screens/offers/special_offer_controller.h"
#include "screens/offers/state_special_offer.h"

namespace {

// Shared by the prize picture and the rays, so that the rays stay centred on it.
constexpr Vec2 kPrizeAt{0, -236};

// One plate in the row. The art is a view, so it must point at text that outlives the item, as the
// literals used here do.
struct Item {
    std::string_view art;
    std::string text;
};

/// Shows what is on offer, and returns the button that buys it.
ui::Button& AddContents(Object& part, std::string_view prize, const std::vector<Item>& items) {
    // Plates are 164 wide, so this leaves 12 between them.
    constexpr float kPitch = 176;
    kit::Art(part, {At::Top, kPrizeAt, {280, 280}}, prize);
    // Centres the row: three items stand at -176, 0 and 176, two at -88 and 88. The list must not
    // be empty, because size() - 1 is unsigned.
    float x = -kPitch * static_cast<float>(items.size() - 1) / 2;
    for (const Item& item : items) {
        Object& plate = kit::Plate(part, {At::Top, {x, -490}, {164, 160}}, palette::Sand).GetObject();
        kit::Art(plate, {At::Top, {0, -58}, {88, 88}}, item.art);
        kit::Text(plate, {At::Bottom, {0, 32}, {148, 44}}, item.text, 34);
        x += kPitch;
    }
    return AddPriceButton(part, {At::Bottom, {0, 108}, {380, 122}});
}

// Both hammers share one count: goods of 800 coins and 5 boosters give "800", "x5" and "x5".
std::vector<Item> ItemsOf(Goods goods) {
    const std::string count = fmt::format("x{}", goods.boosters);
    return {{"coin", std::to_string(goods.coins)}, {"hammer", count}, {"hammer_color", count}};
}

}  // namespace

Object& OfferScreen::LayOffer(std::string_view title, float height, Color ribbon) {
    Object& panel = LayDialog(title, height, ribbon);
    REFER(LightEffect1, AddRays(panel, {At::Top, kPrizeAt, {370, 370}}));
    WIRE(kit::CloseButton(panel), OnCloseClick);
    return panel;
}

void StateSpecialOffer::Layout() {
    Object& panel = LayOffer("Special offer", 870, palette::Gold);

    REFER(MicsPart, kit::Node(panel));
    ui::Button& bundle =
        AddContents(*MicsPart, "bundles/beginner", ItemsOf(SpecialOfferController::kBeginnerBundle));
    // Enrolling makes the button known outside this screen, which is how OnBeginnerBundleSold can
    // hide it after a sale in the shop.
    RemoveAdButtonController::Enrol(&RemoveAdButtonController::specialSpecialState,
                                    WIRE_PURCHASE(bundle, "beginner", OnClicked, OnBoughtMics));

    REFER(RemoveAdpart, kit::Node(panel));
    // Listed by hand, as ItemsOf would add two plates reading "x0" for goods without boosters.
    ui::Button& noAds = AddContents(*RemoveAdpart, "bundles/no_ads",
                                    {{"no_ads", "No ads"}, {"coin", std::to_string(kWithAdRemoval.coins)}});
    RemoveAdButtonController::Enrol(
        &RemoveAdButtonController::removeSpecialState,
        WIRE_PURCHASE(noAds, "offerNoAds", OnClickRemove, OnBoughtRemoveAdSpecial));

    // The countdown and clock sit on the panel, not in a part, so they stay visible whichever
    // offer is active. OnFrame supplies the text.
    REFER(TimeLeft, kit::Pill(panel, {At::Bottom, {22, 236}, {230, 56}}, {}, palette::Ink));
    Object& clock = kit::Art(panel, {At::Bottom, {-104, 238}, {80, 80}}, "clock_face").GetObject();
    // A child of the face, so that OnFrame can turn the hand alone.
    REFER(Clockwise, kit::Art(clock, kit::Fill(), "clock_hand").GetObject());
}

void StateSpecialOfferCheaper::Layout() {
    Object& panel = LayOffer("Mini bundle", 850, palette::Orange);
    WIRE_PURCHASE(AddContents(panel, "bundles/cheaper", ItemsOf(kBundle)), "cheaperBundle", OnClicked,
                  OnBought);
    kit::Text(panel, {At::Bottom, {0, 226}, {500, 40}}, "A one-time offer", type::Body, palette::SoftInk);
}
