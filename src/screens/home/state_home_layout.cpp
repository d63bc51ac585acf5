/*
 * Builds the main menu from a centred block of 720 by 1280, which holds the emblem, side buttons,
 * Play and two tiles, and from a top and a bottom bar that hang on the page itself. Layout calls
 * one helper for each part. The helpers fill the member pointers that OnEnter and OnFrame use
 * without a null check, so all of them have to run before the screen is entered.
 */
#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "ads/remove_ad_button_controller.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/wiring.h"
#include "game/piggy/piggy_bank_button.h"
#include "screens/home/state_home.h"
#include "theme/emblem.h"

namespace {

constexpr float kTileY = -302;
// At a width of 312, each tile reaches from 10 to 322 on its side of the middle, which leaves a
// gap of 20 between the two.
constexpr float kTileX = 166;
constexpr Vec2 kTileSize{312, 152};

/// The `row`-th place, from 0 at the top, of the column of buttons on the left (-1) or on the right (1).
kit::Spot SideSpot(float side, float row) {
    // Row 0 lies 446 above the centre and each further row 150 lower, so row 2 on the right is at
    // x = 284, y = 446 - 300 = 146.
    return {At::Centre, {side * 284, 446 - row * 150}, {110, 132}};
}

/// A tile's picture, heading and second line.
constexpr kit::Spot kTileArt{At::Left, {66, 5}, {94, 94}};

// The text is 172 wide around x = 208, so it starts at 122, just right of the picture, which ends
// at 66 + 47 = 113. AddTileLine uses the same x and width to keep both lines flush.
void AddTileHeading(Object& tile, std::string_view text) {
    kit::Text(tile, {At::Left, {208, 28}, {172, 44}}, text, 32, palette::White, At::Left);
}

render::Label& AddTileLine(Object& tile, std::string_view text) {
    return kit::Text(tile, {At::Left, {208, -16}, {172, 34}}, text, type::Caption, palette::White, At::Left);
}

}  // namespace

void StateHome::Layout() {
    Object& page = LayPage();
    Object& middle = kit::Node(page, {At::Centre, {0, 0}, {720, 1280}});
    kit::Emblem(middle, At::Centre, {0, 206});
    LaySides(middle);
    WIRE(kit::Button(middle, {At::Centre, {0, -128}, {420, 136}}, palette::Green, "PLAY"), OnPlayClick);
    LayDailyTile(middle);
    LayPassTile(middle);
    LayBottomBar(page);
    LayTopBar(page);
}

void StateHome::LayTopBar(Object& page) {
    WIRE(kit::IconButton(page, kit::kPageLeftButton, "icons/user", palette::Orange), OnUserDetailClicked);
    WIRE(kit::IconButton(page, kit::kPageRightButton, "icons/settings"), OnSettingClicked);
    REFER(CoinHolder, AddCoinHolder(page, {At::Top, {0, -68}, {230, 58}}));
    WIRE(CoinHolder->AddPlusButton(), OnShopClicked);
}

void StateHome::LaySides(Object& middle) {
    REFER(ButtonSpecialOffer,
          WIRE(kit::ArtButton(middle, SideSpot(-1, 0), "gift_red", "00:00:00"), OnSpecialClicked));
    // The zeros in the caption are a placeholder; OnFrame overwrites them through TimeLeft.
    REFER(TimeLeft, kit::Caption(*ButtonSpecialOffer));
    // Takes the first picture found below the button. If another picture came ahead of the gift,
    // UpdatePrizeBoxSprite would change that one instead.
    REFER(PrizeBox, *ButtonSpecialOffer->GetObject().FindAllBelow<render::Picture>().front());
    REFER(SpecialOfferCheaper, WIRE(kit::ArtButton(middle, SideSpot(1, 0), "bundles/cheaper", "Offer"),
                                    OnCheaperSpecialOfferClicked));

    // The leading :: is needed because the member PiggyBankButton hides the class of the same name
    // in here.
    REFER(PiggyBankButton, ::PiggyBankButton::Add(middle, SideSpot(-1, 1)));
    WIRE(PiggyBankButton->Button(), OnPiggyBankClick);
    // The caption is made from kFreeCoins, the same constant that OnFreeCoinClicked pays out, so
    // the two can't drift apart.
    WIRE(NeedsVideo(kit::ArtButton(middle, SideSpot(1, 1), "video_coin", fmt::format("+{}", kFreeCoins))),
         OnFreeCoinClicked);

    ui::Button& noAds = kit::ArtButton(middle, SideSpot(1, 2), "no_ads", "No ads");
    REFER(ButtonRemoveAd, WIRE_PURCHASE(noAds, "removeAds", OnClicked, OnBoughtRemoveAd));
    RemoveAdButtonController::Enrol(&RemoveAdButtonController::removeHome, noAds);

    WIRE(kit::ArtButton(middle, SideSpot(-1, 2), "icons/mail", "Mail us"), OnEmailUsClicked);
}

// One tap target carries two faces, locked and unlocked, and the unlocked face has two nodes of
// its own for completed and in progress. UpdateDailyChallenge shows one of each pair. The tap is
// wired to the outer tile, so it also fires while locked and the handler has to check.
void StateHome::LayDailyTile(Object& middle) {
    Object& tile =
        WIRE(kit::Tappable(middle, {At::Centre, {-kTileX, kTileY}, kTileSize}), OnDailyChallengeClicked)
            .GetObject();

    REFER(DailyLockGo, kit::Tile(tile, kit::Fill(), palette::Slate).GetObject());
    kit::Art(*DailyLockGo, kTileArt, "lock");
    AddTileHeading(*DailyLockGo, "Daily");
    AddTileLine(*DailyLockGo, "Make 2048").SetColor(palette::Lilac);

    REFER(DailyUnlockGo, kit::Tile(tile, kit::Fill(), palette::Cubes[5]).GetObject());
    Object& calendar = kit::Art(*DailyUnlockGo, kTileArt, "calendar").GetObject();
    // The day number belongs to the unlocked face itself, not to either of its two nodes, so it
    // shows whether or not the day is completed.
    _dayNumber = &kit::Text(calendar, {At::Centre, {0, -11}, {64, 46}}, {}, 38);
    AddTileHeading(*DailyUnlockGo, "Daily");
    REFER(DailyInProgressGo, kit::Node(*DailyUnlockGo));
    REFER(DailyTodayText, AddTileLine(*DailyInProgressGo, {}));
    REFER(DailyCompleteGo, kit::Node(*DailyUnlockGo));
    AddTileLine(*DailyCompleteGo, "Completed");
    kit::Art(*DailyCompleteGo, {At::TopRight, {-14, -10}, {54, 54}}, "tick_badge");
}

void StateHome::LayPassTile(Object& middle) {
    Object& tile = WIRE(kit::Button(middle, {At::Centre, {kTileX, kTileY}, kTileSize}, palette::Violet),
                        OnBattlePassClicked)
                       .GetObject();
    kit::Art(tile, kTileArt, "crown");
    AddTileHeading(tile, "Devur Arer");
    REFER(MergePassTimeLeft, AddTileLine(tile, {}));
    // The parent of the badge's object is stored, so hiding it takes away the badge as a whole and
    // not just its inner part.
    REFER(MergePassBadge, *kit::Badge(tile, "!").GetObject().Parent());
}

void StateHome::LayBottomBar(Object& page) {
    // The bar is 156 high plus the height of the banner, and centring it at half its height puts
    // its lower edge on the bottom of the page.
    constexpr float kHeight = 156 + kit::kBannerHeight;
    render::Shape& bar =
        kit::Plate(page, {At::Bottom, {0, kHeight / 2}, {720, kHeight}}, palette::Well.WithAlpha(0.6f));
    bar.radii = {40, 40, 0, 0};
    // Tabs hang from the top of the bar, so the banner's height doesn't move them within it.
    // Centred 80 below the top and 140 high, they cover 10 to 150 and stay inside the upper 156,
    // clear of the banner's share.
    const auto addTab = [&bar](float x, std::string_view art, std::string_view name) -> ui::Button& {
        ui::Button& tab = kit::Tappable(bar.GetObject(), {At::Top, {x, -80}, {190, 140}});
        kit::Art(tab.GetObject(), {At::Top, {0, -50}, {92, 92}}, art);
        kit::Text(tab.GetObject(), {At::Bottom, {0, 22}, {190, 36}}, name, 28, palette::White);
        return tab;
    };
    WIRE(addTab(-220, "shop_bag", "Shop"), OnShopClicked);
    WIRE(addTab(0, "ranks", "Ranks"), OnLeaderboardClicked);
    WIRE(addTab(220, "trophy", "Trophies"), OnTrophyClicked);
}
