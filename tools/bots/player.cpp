#include "bots/player.h"

#include <algorithm>
#include <array>

#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "game/play_area/play_area.h"

namespace bots {
namespace {

constexpr int kGameScene = 1;
constexpr double kSecondsPerTurn = 1;
/// No finger is exact: a drop misses its mark by up to this much, about 8 canvas units of a drag.
constexpr float kSlip = 0.1f;
constexpr std::array kLanes{-2.f, 2.f, -1.f, 1.f, 0.f};

/// What a cube dropped at x would meet first. There is always the floor.
physics::Hit FirstMet(float x) {
    physics::Hit first{.distance = INFINITY};
    for (const float across : {0.f, -0.47f, 0.47f}) {
        const auto hit = physics::CastRay(play_area::kDropPoint + Vec3(x + across, 0, 0), {0, -1, 0},
                                          first.distance - 0.1f);
        if (hit) first = *hit;
    }
    return first;
}

/// How good it looks to drop a cube of that index at x. The weights are a careful player's, in cube heights.
float Worth(float x, int index) {
    const physics::Hit met = FirstMet(x);
    const Vec3 place(x, met.point.y + play_area::kCubeSide / 2, 0);
    const float lowness = -place.y - 3 * std::max(place.y - 5.5f, 0.f);

    const Block* under = met.collider ? met.collider->GetObject().Get<Block>() : nullptr;
    if (under && under->Index() == index) return lowness + 12;
    for (const physics::Collider* beside : physics::OverlapBox(place, {0.52f, 0.3f, 1})) {
        const Block* block = beside->GetObject().Get<Block>();
        if (block && block->Index() == index) return lowness + 10;
    }
    if (!under) return lowness + 2;
    // A cube on a slightly higher number can grow into it; one on a lower number buries that.
    const auto step = static_cast<float>(under->Index() - index);
    return lowness + (step > 0 ? std::max(4 - 0.8f * step, 1.f) : -2);
}

}  // namespace

float Aim() {
    const int index = GameManager::I().WaitingBlock()->Index();
    return std::ranges::max(kLanes, {}, [&](float x) { return Worth(x, index); });
}

Player::Player(const std::filesystem::path& dataDir, std::uint32_t seed, std::unique_ptr<GameActiveData> mode)
    : _driver({.host = {.options = {.dataDir = dataDir}, .seed = seed}}), _chance(~seed) {
    while (Scenes::ActiveIndex() != kGameScene) GetHost().RunFrame();
    GetHost().RunSeconds(kSecondsPerTurn);
    GameManager::I().Play(std::move(mode));
    ClosePopups();
}

void Player::TakeTurn(Style style) {
    GameManager& game = GameManager::I();
    const float reach = GameManager::kAimReach;
    const float x = style == Style::Random
                        ? _chance.Between(-reach, reach)
                        : std::clamp(Aim() + _chance.Between(-kSlip, kSlip), -reach, reach);
    game.WaitingBlock()->GetObject().SetWorldPosition(game.InitPos + Vec3(x, 0, 0));
    game.Shoot();
    for (int frame = 0; !game.IsFinish && frame < kSecondsPerTurn * Time::kFramesPerSecond; ++frame) {
        ClosePopups();
        GetHost().RunFrame();
        const play_area::Findings seen = play_area::Survey();
        if (seen.overlaps + seen.inWalls > 0) ++_overlaps;
    }
    play_area::Findings found = play_area::Survey();
    _unmerged += static_cast<int>(std::ranges::count_if(
        found.unmerged, [&](const auto& pair) { return std::ranges::count(_unmergedBefore, pair) > 0; }));
    _unmergedBefore = std::move(found.unmerged);
}

void Player::ClosePopups() {
    if (!StateManager::I().ShowingPopups().empty()) StateManager::I().ExitPopUpAll(false);
    GameManager::I().DisableTouch = false;
}

}  // namespace bots
