/*
 * Builds the leaderboard page once: title, tabs, a foot with the player's own row, and between
 * them a scrolling list with a notice in the same place. The objects are kept in the members that
 * the screen's other methods fill and toggle later, so texts and pictures that depend on the
 * player start out blank here.
 */
#include "backend/protocol.h"
#include "framework/ui/wiring.h"
#include "screens/leaderboard/leaderboard_element.h"
#include "screens/leaderboard/state_leaderboard.h"

namespace {

constexpr Vec2 kRowSize{672, 102};
constexpr float kHeadHeight = 256;
// The own row is centred 74 below the foot's top edge and 102 high, so it spans 23 to 125 and fits
// in the 146; the banner's height is left free under it.
constexpr float kFootHeight = 146 + kit::kBannerHeight;

}  // namespace

void StateLeaderboard::Layout() {
    Object& page = LayPage();
    kit::PageTitle(page, "Leaderboard");
    LayTabs(page);

    render::Shape& foot = kit::Plate(page, {At::Bottom, {0, kFootHeight / 2}, {720, kFootHeight}},
                                     palette::Well.WithAlpha(0.6f));
    foot.radii = {40, 40, 0, 0};
    REFER(MyElement, LeaderboardElement::Add(foot.GetObject(), {At::Top, {0, -74}, kRowSize},
                                             palette::Gold.Lighter(0.6f)));

    // An even inset of half the sum, moved up by half the difference, leaves kHeadHeight free at
    // the top and kFootHeight at the bottom.
    const kit::Spot between =
        kit::Fill({0, (kHeadHeight + kFootHeight) / 2}, {0, (kFootHeight - kHeadHeight) / 2});
    _list = &kit::List(page, between, 0);
    // UpdateElement creates no rows, so this count is the most that a board can show.
    for (int i = 0; i < Backend::kTopCount; ++i) {
        // Half a pitch puts the centres at -56, -168 and so on. Rows 102 high then have gaps of
        // 10, and a list of n pitches ends 5 below its last row.
        const kit::Spot spot{At::Top, {0, -kRowPitch * (static_cast<float>(i) + 0.5f)}, kRowSize};
        REFER(TopUsers, LeaderboardElement::Add(_list->Content(), spot, palette::Paper));
    }

    _emptyNotice = &kit::Node(page, between);
    kit::Art(*_emptyNotice, {At::Centre, {0, 110}, {240, 240}}, "ranks");
    kit::Title(*_emptyNotice, {At::Centre, {0, -60}, {600, 56}}, "Nobody here yet", type::Heading);
    kit::Text(*_emptyNotice, {At::Centre, {0, -116}, {600, 40}}, "Play a game and take the first place!", 28,
              palette::Lilac);

    WIRE(kit::CloseButton(page, kit::kPageRightButton), OnCloseClicked);
}

// The faces are not on the buttons, which would grey the very tab that is shown.
void StateLeaderboard::LayTabs(Object& page) {
    // Two tabs of 328 side by side cover 656 of the trough's 672, which leaves a rim of 8 at both
    // ends, as the height of 88 in 104 does above and below.
    constexpr kit::Spot kLeft{At::Centre, {-164, 0}, {328, 88}};
    constexpr kit::Spot kRight{At::Centre, {164, 0}, {328, 88}};
    constexpr kit::Spot kPicture{At::Centre, {-62, 3}, {64, 50}};
    constexpr kit::Spot kName{At::Centre, {66, 3}, {160, 50}};

    Object& trough = kit::Plate(page, {At::Top, {0, -190}, {kRowSize.x, 104}}, palette::Well, 34).GetObject();
    // Made before the faces so that it lies under them. It shares parent and anchor with the two
    // buttons, because UpdateButtonLeaderboardOnloadComplete copies a button's anchored position
    // to it.
    _tabMarker = &kit::Tile(trough, kLeft, palette::Violet).GetObject();
    Object& country = kit::Node(trough, kLeft);
    // Flag and country name stay blank until OnEnter sets them.
    REFER(CountryFlagRawImage, kit::Art(country, kPicture, {}));
    REFER(CountryNameText, kit::PlainText(country, kName, 36, palette::White, At::Left));
    Object& world = kit::Node(trough, kRight);
    kit::Art(world, kPicture, "icons/globe");
    kit::Text(world, kName, "World", 36, palette::White, At::Left);
    REFER(CountryButton, WIRE(kit::Tappable(trough, kLeft), OnCountryClicked));
    REFER(GlobalButton, WIRE(kit::Tappable(trough, kRight), OnGlobalClicked));
}
