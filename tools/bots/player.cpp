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
constexpr std::array kLanes{-2.f, 2.f, -1.f, 1.f, 0.f};

/// What a cube dropped at x would meet first. There is always the floor.
physics::Hit FirstMet(float x) {
    physics::Hit first{.distance = INFINITY};
    for (const float across : {0.f, -0.47f, 0.47f}) {
        const auto hit = physics::CastRay(play_area::kDropPoint + Vec3(x + across, 0, 0), {0, -1, 0}, first.distance - 0.1f);
        if (hit) first = *hit;
    }
    return first;
}

}  // namespace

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
    const float x = style == Style::Random ? _chance.Between(-reach, reach) : Aim();
    game.WaitingBlock()->GetObject().SetWorldPosition(game.InitPos + Vec3(x, 0, 0));
    game.Shoot();
    for (int frame = 0; !game.IsFinish && frame < kSecondsPerTurn * Time::kFramesPerSecond; ++frame) {
        ClosePopups();
        GetHost().RunFrame();
    }
}

float Player::Aim() const {
    const GameManager& game = GameManager::I();
    for (const Block* block : game.Blocks()) {
        if (block->Index() != game.WaitingBlock()->Index()) continue;
        const float x = std::clamp(block->GetObject().WorldPosition().x, -GameManager::kAimReach, GameManager::kAimReach);
        const physics::Collider* met = FirstMet(x).collider;
        if (met && &met->GetObject() == &block->GetObject()) return x;
    }
    return std::ranges::max(kLanes, {}, [](float x) { return std::round(FirstMet(x).distance * 4); });
}

void Player::ClosePopups() {
    if (!StateManager::I().ShowingPopups().empty()) StateManager::I().ExitPopUpAll(false);
    GameManager::I().DisableTouch = false;
}

}  // namespace bots
