/*
 * Lays out the profile pop-up from top to bottom, ending with the player id and its copy button.
 * Widgets whose content changes are kept in members for ReloadUI to fill; the rest are fixed once
 * drawn.
 */
#include "framework/ui/wiring.h"
#include "screens/profile/state_user_detail.h"

namespace {

/// A plate with a caption at its top.
Object& AddFigure(Object& panel, Vec2 position, float width, std::string_view caption) {
    Object& plate = kit::Plate(panel, {At::Top, position, {width, 136}}, palette::Sand, 32).GetObject();
    kit::Text(plate, {At::Top, {0, -32}, {width - 30, 30}}, caption, type::Caption, palette::SoftInk);
    return plate;
}

}  // namespace

void StateUserDetail::Layout() {
    Object& panel = LayDialog("Profile", 870);

    Object& frame = kit::Plate(panel, {At::Top, {0, -186}, {196, 196}}, palette::Violet, 44).GetObject();
    REFER(AvatarImage, kit::Art(frame, kit::Fill({8, 8}), {}));
    REFER(FlagRawImage, kit::Art(frame, {At::BottomLeft, {0, 22}, {80, 60}}, {}));
    WIRE(kit::IconButton(frame, {At::BottomRight, {0, 24}, {76, 78}}, "icons/edit", palette::Green),
         OnButtonEditClicked);
    REFER(NameText, kit::PlainText(panel, {At::Top, {0, -338}, {520, 60}}, 46));

    Object& best = AddFigure(panel, {0, -454}, 520, "BEST SCORE");
    REFER(BestScoreText, kit::IconText(best, {At::Bottom, {0, 52}, {470, 66}}, "crown", "0", type::Title));

    // Shared by both rank plates, so picture and number sit alike in each.
    constexpr kit::Spot kRankPicture{At::BottomLeft, {56, 50}, {64, 54}};
    constexpr kit::Spot kRank{At::BottomRight, {-88, 52}, {144, 56}};
    // Centres at -134 and 134 with a width of 252 cover -260 to -8 and 8 to 260: a gap of 16, and
    // outer edges in line with the 520 wide score plate above.
    Object& country = AddFigure(panel, {-134, -606}, 252, "COUNTRY");
    REFER(CountryFlagRawImage, kit::Art(country, kRankPicture, {}));
    REFER(CountryRankText, kit::Text(country, kRank, {}, 44));
    Object& world = AddFigure(panel, {134, -606}, 252, "WORLD");
    kit::Art(world, kRankPicture, "icons/globe", palette::Blue);
    REFER(GlobalRankText, kit::Text(world, kRank, {}, 44));

    // Centre -44 and width 432 put the left edge at -260, the same as the id below, and the right
    // edge at 172, clear of the copy button that starts at 192.
    kit::Text(panel, {At::Bottom, {-44, 112}, {432, 30}}, "PLAYER ID", type::Caption, palette::SoftInk,
              At::Left);
    REFER(UserIdText, kit::PlainText(panel, {At::Bottom, {0, 62}, {520, 32}}, 22, palette::Ink, At::Left));
    WIRE(kit::IconButton(panel, {At::Bottom, {226, 128}, {68, 70}}, "icons/copy"), OnButtonCopyClicked);
    WIRE(kit::CloseButton(panel), OnButtonCloseClicked);
}
