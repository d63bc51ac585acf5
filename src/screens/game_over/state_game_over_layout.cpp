/*
 * Lays out the two game-over pop-ups. LayResult builds what they share and returns the score
 * plate, to which the normal one adds the best score and the daily one a calendar button. Each
 * Layout has to call LayResult before it wires FreeCoin, because the button is created there.
 */
#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/wiring.h"
#include "game/popups/score_plate.h"
#include "screens/game_over/state_game_over.h"

namespace {

constexpr float kMainRowY = 238;
constexpr Vec2 kSquare{112, 118};

}  // namespace

ScorePlate GameOverScreen::LayResult(std::string_view title) {
    Object& panel = LayDialog(title, 780, palette::Rose);
    REFER(CoinHolder, AddCoinHolder(*safeArea));
    ScorePlate plate(panel, 90);
    REFER(Score, plate.score);

    FreeCoin =
        &AddVideoButton(panel, {At::Bottom, {0, 386}, {520, 112}}, fmt::format("+{} coins", kFreeCoins));
    // Home spans x from -260 to -148 and Play again from -128 to 260, so the row is as wide as the
    // 520 video button above it, with a gap of 20.
    WIRE(kit::IconButton(panel, {At::Bottom, {-204, kMainRowY}, kSquare}, "icons/home", palette::Violet),
         OnHomeClicked);
    WIRE(kit::Button(panel, {At::Bottom, {66, kMainRowY}, {388, kSquare.y}}, palette::Green, "Play again",
                     "icons/restart"),
         OnRestartClicked);

    // Places count from the middle in steps of 136: -1.5 gives x = -204, right below the home
    // button, and 0.5 gives 68. At a width of 112 this leaves 24 between neighbours.
    const auto addExtra = [&panel](float place, std::string_view icon) -> ui::Button& {
        return kit::IconButton(panel, {At::Bottom, {place * 136, 98}, {112, 100}}, icon, palette::Sand);
    };
    WIRE(addExtra(-1.5f, "ranks"), OnLeaderboardClicked);
    WIRE(addExtra(-0.5f, "piggy"), OnPiggyPackClicked);
    WIRE(addExtra(0.5f, "star"), OnRateClicked);
    ui::Button& preview = addExtra(1.5f, "icons/eye");
    // This button is named and connected by hand because it needs one handler for the press and
    // another for the release.
    preview.GetObject().SetName("OnPreviewPointerDown");
    preview.Pressed.Add(this, [this] { OnPreviewPointerDown(); });
    preview.Released.Add(this, [this] { OnPreviewPointerUp(); });
    return plate;
}

void StateGameOver::Layout() {
    REFER(Best, LayResult("Game over").AddBest());
    WIRE(*FreeCoin, OnFreeCoinClickde);
}

void StateGameOverDaily::Layout() {
    Object& plate = LayResult("Out of room!").plate;
    WIRE(*FreeCoin, OnFreeCoinClicked);
    WIRE(kit::IconButton(plate, {At::TopRight, {-30, -22}, {88, 92}}, "calendar", palette::Violet),
         OnDailyChallengeClicked);
}
