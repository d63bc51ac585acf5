/*
 * Builds the head-start dialog: two option cards side by side, the ad-removal offer below them and
 * the START button. An Option makes the objects of one card, and Layout stores its two faces in
 * members and wires its buttons. The faces are built together here, and UpdateBoostStatus later
 * decides which one shows.
 */
#include "ads/ad_placements.h"
#include "ads/remove_ad_button_controller.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/wiring.h"
#include "screens/start_from/state_start_from.h"
#include "theme/cube.h"

namespace {

/// One head start: its two prices while it is not chosen, and a tick once it is.
struct Option {
    // The cube and the name hang on the card, so they stay visible in both states. The buttons
    // hang on `prices` and the tick on `chosen`, so switching those two nodes changes the whole
    // face.
    Option(Object& panel, float x, std::string_view name, Color color, std::string_view face)
        : card(kit::Plate(panel, {At::Top, {x, -304}, {260, 444}}, palette::Sand, 32).GetObject()),
          prices(kit::Node(card)),
          chosen(kit::Node(card)),
          coins(kit::Button(prices, {At::Bottom, {0, 160}, {224, 90}}, palette::Green,
                            std::to_string(StateStartFrom::BOOST_PRICE), "coin")),
          video(AddVideoButton(prices, {At::Bottom, {0, 62}, {224, 90}}, "Free")) {
        Object& cube = kit::Node(card, {At::Top, {0, -92}});
        cube.SetLocalRotation(kit::kCubeTilt);
        kit::Cube(cube, 112, color, face);
        kit::Text(card, {At::Top, {0, -202}, {236, 40}}, name, 28);
        kit::Art(chosen, {At::Bottom, {0, 132}, {110, 110}}, "tick_badge");
        kit::Text(chosen, {At::Bottom, {0, 48}, {220, 40}}, "Ready!", type::Body, palette::Green);
    }

    // Members are initialised in this order, whatever the constructor's list says: `card` must
    // precede the two nodes made on it, and `prices` must precede the buttons.
    Object& card;
    Object& prices;
    Object& chosen;
    ui::Button& coins;
    ui::Button& video;
};

}  // namespace

void StateStartFrom::Layout() {
    // Opens at the height that includes the offer, the same 850 as kHeightWithOffer.
    REFER(MovePart, LayDialog("Head start", 850));
    REFER(CoinHolder, AddCoinHolder(*safeArea));

    // Holds just references, so it can go at the end of Layout while the objects stay in the
    // panel. At -140 and 140 with a width of 260, the cards leave a gap of 20 and together span
    // 540, like the offer's plate.
    const Option boost(*MovePart, -140, "Start with 512", palette::Cubes[8], "512");
    REFER(StartWithFalse, boost.prices);
    REFER(StartWithTrue, boost.chosen);
    WIRE(boost.coins, OnCoinBoostClicked);
    REFER(FreeButton, WIRE(boost.video, OnBoostFreeClicked));

    const Option preview(*MovePart, 140, "See next cube", palette::Cubes[5], "?");
    REFER(ShowNextBlockFalse, preview.prices);
    REFER(ShowNextBlockTrue, preview.chosen);
    WIRE(preview.coins, OnCoinShowNextBlockClicked);
    REFER(FreeButtonShowNextBlock, WIRE(preview.video, OnVideoShowNextBlockClicked));

    REFER(RemoveAdsPart,
          kit::Plate(*MovePart, {At::Top, {0, -610}, {540, 130}}, palette::Sand, 32).GetObject());
    kit::Art(*RemoveAdsPart, {At::Left, {70, 0}, {96, 96}}, "no_ads");
    kit::Text(*RemoveAdsPart, {At::Left, {228, 0}, {190, 50}}, "No ads", 36, palette::Ink, At::Left);
    ui::Button& noAds = AddPriceButton(*RemoveAdsPart, {At::Right, {-116, 0}, {196, 92}}, palette::Gold);
    RemoveAdButtonController::Enrol(&RemoveAdButtonController::removeStartFrom,
                                    WIRE_PURCHASE(noAds, "removeAds", OnClicked, OnBoughtRemoveAd));

    // Fixed to the bottom edge, so it moves up when the dialog shrinks. At a height of 700 its
    // centre is 604 below the top, about where the hidden offer's plate was, at 610.
    WIRE(kit::Button(*MovePart, {At::Bottom, {0, 96}, {400, 118}}, palette::Violet, "START"), OnStartClicked);
}
