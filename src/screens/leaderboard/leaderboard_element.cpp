/*
 * Builds and fills one row of the leaderboard. Add creates the component and lays it out at once,
 * so the pointers are set before UpdateDisplay or ResetView can use them. Both of these write the
 * same set of parts and leave the choice between medal and rank text to ShowHonours, so a row can
 * be reused for another player.
 */
#include "screens/leaderboard/leaderboard_element.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/extension_methods.h"
#include "framework/ui/wiring.h"
#include "screens/profile/player_pictures.h"

namespace {

struct Honours {
    std::string_view medal;
    Color frame;
};

// Ordered by rank, with rank 1 at position 0. The length of this table also decides how many ranks
// get a medal.
constexpr Honours kHonours[] = {
    {"medals/gold", palette::Gold},
    {"medals/silver", palette::Silver},
    {"medals/bronze", palette::Bronze},
};

constexpr int kWholeDigits = 4;

/// The number on the cube of that index; as a power of two when it is too large for a double.
std::string CubeText(int index) {
    // The index is widened before 1 is added, so even the largest int can't overflow. Index 0
    // gives 2 and index 10 gives 2 to the power 11, 2048.
    const std::int64_t exponent = std::int64_t{index} + 1;
    const double value = std::exp2(static_cast<double>(exponent));
    // A double reaches just below 2 to the power 1024. Index 1022 is therefore the last one
    // written as a number; index 1023 becomes infinite and is shown as a 2 with a raised 1024.
    if (std::isinf(value)) return fmt::format("2<voffset=0.5em>{}</voffset>", exponent);
    return ExtensionMethods::ConvertToSmallText(value, kWholeDigits);
}

}  // namespace

LeaderboardElement& LeaderboardElement::Add(Object& parent, kit::Spot spot, Color color) {
    auto& element = kit::Node(parent, spot).Add<LeaderboardElement>();
    element.Layout(color);
    return element;
}

void LeaderboardElement::Layout(Color color) {
    Object& card = kit::Card(GetObject(), kit::Fill(), color, 24).GetObject();
    constexpr float kY = 3;
    // The rank's text and the medal share this place, and ShowHonours shows just one of them.
    REFER(Rank, kit::Text(card, {At::Left, {54, kY}, {88, 44}}, {}, 32));
    REFER(RankIcon, kit::Art(card, {At::Left, {54, kY}, {72, 72}}, {}));
    // The plate is 84 wide and the portrait on it 72, so a rim of 6 shows on every side as the
    // frame.
    REFER(AvatarMask, kit::Plate(card, {At::Left, {146, kY}, {84, 84}}, palette::Gold, 20));
    REFER(Avatar, kit::Art(card, {At::Left, {146, kY}, {72, 72}}, {}));
    REFER(Flag, kit::Art(card, {At::Left, {226, kY}, {56, 42}}, {}));
    REFER(Name, kit::PlainText(card, {At::Left, {394, kY}, {256, 44}}, type::Body, palette::Ink, At::Left));
    _cube = &kit::Tile(card, {At::Right, {-76, kY}, {124, 70}}, palette::Slate);
    REFER(Value, kit::Text(_cube->GetObject(), kit::Fill({10, 4}, {0, 3}), {}, 32, palette::White));
}

void LeaderboardElement::UpdateDisplay(const FirebaseServer::LeaderboardElementClass& data) {
    Rank->SetText(fmt::format("#{}", data.Rank));
    ShowHonours(data.Rank);
    Name->SetText(data.Name.empty() ? "No Name" : data.Name);
    Avatar->sprite = AvatarController::I().Get(data.Avatar.value_or(""));
    Flag->sprite = FlagController::I().GetFlag(data.CountryCode.value_or(""));
    Value->SetText(CubeText(data.Score));
    // The colours repeat once the score passes the end of the palette. The cast to unsigned keeps
    // the remainder from being negative, so a negative score still gives a valid position.
    _cube->SetColor(palette::Cubes[static_cast<unsigned>(data.Score) % palette::Cubes.size()]);
}

void LeaderboardElement::ResetView() {
    Avatar->sprite = AvatarController::I().Get("");
    Flag->sprite = FlagController::I().defaultFlag;
    for (render::Label* label : {Name, Rank, Value}) label->SetText("...");
    // Rank 0 has no medal, so the rank's text stays visible and shows the dots.
    ShowHonours(0);
    _cube->SetColor(palette::Slate);
}

void LeaderboardElement::ShowHonours(int rank) {
    const bool hasMedal = rank >= 1 && rank <= std::ssize(kHonours);
    Rank->GetObject().SetActive(!hasMedal);
    RankIcon->GetObject().SetActive(hasMedal);
    AvatarMask->GetObject().SetActive(hasMedal);
    // Any rank outside the table, such as 0 or 4, has to leave here, because rank - 1 would point
    // outside kHonours below.
    if (!hasMedal) return;
    RankIcon->sprite = render::Sprite(kHonours[rank - 1].medal);
    AvatarMask->SetColor(kHonours[rank - 1].frame);
}
