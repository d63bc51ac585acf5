/*
 * Deals the index of each new cube and shifts the dealing range with the running game's record.
 * Init sets the starting threshold and OnHighestIndexChange raises it; UpdateLimit then derives
 * both limits from it, so ValidIndex needs only the bottom one.
 */
#include "game/block_index_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/game_manager.h"

namespace {

/// A draw above the k-th of these deals the bottom index plus k: chances of 22, 19, 17, 15, 14 and 13 %.
constexpr std::array kThresholds{0.78f, 0.59f, 0.41999996f, 0.26999995f, 0.12999995f};

}  // namespace

int BlockIndexController::ValidIndex() const {
    const float draw = Random::Game().Value();
    // A draw of 0.5 is at most 0.78 and 0.59 but above the other three, so it deals BotLimit + 2.
    return BotLimit +
           static_cast<int>(std::ranges::count_if(kThresholds, [&](float each) { return draw <= each; }));
}

bool BlockIndexController::OnHighestIndexChange() {
    const int record = GameManager::I().HighestIndex();
    if (record < indexToRemoveSmallBlock) return false;
    // A record of 15 met at the starting threshold of 13 sets it to 16, which moves the limits by
    // 3, from 0 and 6 to 3 and 9.
    indexToRemoveSmallBlock = record + 1;
    UpdateLimit();
    return true;
}

void BlockIndexController::Init() {
    indexToRemoveSmallBlock = Constant::INDEX_TO_REMOVE_SMALLEST_NUM;
    UpdateLimit();
}

void BlockIndexController::UpdateLimit() {
    const int shift = indexToRemoveSmallBlock - Constant::INDEX_TO_REMOVE_SMALLEST_NUM;
    BotLimit = Constant::DEFAULT_BOT_LIMIT + shift;
    TopLimit = Constant::DEFAULT_TOP_LIMIT + shift;
}
