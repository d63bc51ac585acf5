/*
 * Turns two touching cubes of one index into a cube of the next. A reported cube joins
 * _matchingBlock, where pairs are looked up; BeginMerge takes a pair off the board and slides it
 * together, and FinishMerge replaces it when the slide ends. In between, the pair lives only in
 * _merges, from which Snapshot can still save it as it was. Score, record, effects and ad breaks
 * follow when the new cube is made.
 */
#include <algorithm>
#include <array>

#include "ads/ads_manager.h"
#include "analytics/tracking_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/audio_system.h"
#include "framework/extension_methods.h"
#include "framework/g_pool_manager.h"
#include "framework/ui/state_manager.h"
#include "framework/vibrate_manager.h"
#include "game/block_index_controller.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/play_area/effects.h"
#include "game/play_area/well_survey.h"
#include "game/popups/state_compliment.h"
#include "mergepass/state_merge_pass.h"
#include "online/firebase_remote_config_mgr.h"
#include "screens/rating/state_rating.h"

namespace {

// Caps the merges that one call can start. Normally the loop stops earlier, as soon as no pair is
// left.
constexpr int kMostPairings = 11;
constexpr float kTurnSeconds = 0.25f;
/// By the length of the streak.
constexpr std::array soundCombo{"combo00", "combo01", "combo02", "combo03", "combo04"};
// Five sounds make this 4, the last valid position in the array.
constexpr int kLongestStreak = soundCombo.size() - 1;
/// How much larger the burst of a merge is with each one of the streak before it.
constexpr float kBurstGrowth = 0.14f;

/// A record more than this far above the lowest dealt index is celebrated.
constexpr int kCelebratedAbove = 7;
/// Analytics hear of the first cube of each number up to 65536.
constexpr int kLastReportedIndex = 15;

}  // namespace

void GameManager::AddMatchBlock(Block& b) {
    // Cubes that are waiting, already merging or being removed are not in _blocks, and a late
    // contact must not bring them back into play.
    if (std::ranges::find(_blocks, &b) == _blocks.end()) return;
    // A cube that touches several others is listed once.
    if (std::ranges::find(_matchingBlock, &b) == _matchingBlock.end()) _matchingBlock.push_back(&b);
    for (int pass = 0; pass < kMostPairings; ++pass) {
        if (CheckMatchingBlockAndMatchThem().empty()) break;
    }
}

// Starts at most one merge and returns its pair, or nothing. A pair is a cube whose MatchBlock
// points to one listed before it, with the same index: for A, B in the list and B pointing to A,
// first is B and second is A.
std::vector<Block*> GameManager::CheckMatchingBlockAndMatchThem() {
    for (auto earlier = _matchingBlock.begin(); earlier != _matchingBlock.end(); ++earlier) {
        Block* second = *earlier;
        const auto later = std::find_if(earlier + 1, _matchingBlock.end(), [&](const Block* block) {
            return block->MatchBlock == second && block->Index() == second->Index();
        });
        if (later == _matchingBlock.end()) continue;
        Block* first = *later;
        BeginMerge(*first, *second);
        // TakeOffBoard has just erased from _matchingBlock, so the iterators are dead and the
        // search must not go on. AddMatchBlock calls again for the next pair.
        return {first, second};
    }
    return {};
}

void GameManager::BeginMerge(Block& first, Block& second) {
    // Both cubes are described before anything moves them, so that a save made during the merge
    // can put them back where they touched.
    const SavedGame::Cube firstBefore = Describe(first);
    const SavedGame::Cube secondBefore = Describe(second);
    // The lower cube stays and the upper one comes to it. At equal heights first is the target.
    const Block& target = firstBefore.position.y > secondBefore.position.y ? second : first;
    for (Block* block : {&first, &second}) {
        Object& cube = block->GetObject();
        cube.SetLocalRotation(ExtensionMethods::ConvertToRightAngle(cube.LocalRotation()));
        // Held still, it must not bear down on a cube that a loaded pile pressed under it.
        if (block == &target)
            cube.SetWorldPosition(cube.WorldPosition() + Vec3(0, play_area::RiseClearOfBelow(cube), 0));
        block->OnMatch(block == &target);
        // Off the board, neither cube can be paired again or cleared by a booster while it slides.
        TakeOffBoard(*block);
    }

    const Vec3 position = target.GetObject().WorldPosition();
    const Vec3 rotation = target.GetObject().WorldRotation();
    // The place is read after the lift above, so the new cube appears where the target really
    // stands.
    _merges.push_back({&first, &second, firstBefore, secondBefore, position, rotation});
    for (Block* block : {&first, &second}) tween::Rotate(block->GetObject(), rotation, kTurnSeconds);
    tween::Move(first.GetObject(), position, kMergeSeconds);
    // Only the move of second carries the ending, so FinishMerge runs once for each pair, and
    // second is the key that finds the entry.
    tween::Move(second.GetObject(), position, kMergeSeconds).Named(kMergeId).Then([this, &second] {
        FinishMerge(second);
    });

    // The streak is counted after its sound is chosen: the first merge plays combo00, and from the
    // fifth on it is combo04.
    AudioSystem::playEffect(soundCombo[std::min(comboCount, kLongestStreak)], 1);
    ++comboCount;
}

void GameManager::FinishMerge(const Block& second) {
    // The entry must exist, as it is used without a test. It is copied before the erase, which
    // would leave the iterator dangling.
    const auto entry = std::ranges::find(_merges, &second, &Merge::second);
    const Merge merge = *entry;
    _merges.erase(entry);
    // Read before the cubes go back to the pool, which may reuse them. Both have the same index,
    // so either will do.
    const int index = merge.first->Index() + 1;
    const bool isRecord = CountMerge(index);
    Hud().UpdateScoreText();

    for (Block* block : {merge.first, merge.second}) GPoolManager::I().Despawn(block->GetObject());
    Block& made = SpawnBlock(index, merge.position);
    _blocks.push_back(&made);
    made.OnInitAfterMatch(merge.rotation);
    // BeginMerge has already counted this merge, hence the minus one. With a comboCount of 3 the
    // burst has a scale of 1.28, and it stops growing at 1.56; a count of 0 is held at streak 0.
    const auto streak = static_cast<float>(std::clamp(comboCount - 1, 0, kLongestStreak));
    effects::Play(*MergeEffect, merge.position, Block::ColorOf(index), 1 + kBurstGrowth * streak);
    VibrateManager::I().Haptic(Haptic::Medium);

    // A record is celebrated instead of being followed by an ad break.
    isRecord ? CelebrateRecord(merge.position) : TryAdBreak();
    UpdateBoosterAvailability();
    ActiveData->OnScoreChanged(score, true);
}

bool GameManager::CountMerge(int index) {
    score += Block::ValueOf(index);
    StateMergePass::AddExp(1);
    // Every merge scores, but equalling the highest index is no record.
    if (index <= highestIndex) return false;
    highestIndex = index;
    ActiveData->OnHighestIndexChange(index);
    CheckAndPostScore(highestIndex);
    GetMyRankAndUpdateGameUI();
    return true;
}

void GameManager::CelebrateRecord(Vec3 position) {
    // With a BotLimit of 0, index 8 is the first to be celebrated.
    if (highestIndex <= BlockIndexController::I().BotLimit + kCelebratedAbove) return;
    if (highestIndex <= kLastReportedIndex)
        TrackingManager::I().TrackEvent(fmt::format("first{:.0f}", Block::ValueOf(highestIndex)));
    if (ActiveData->CanShowRatingAndCompliment()) {
        *StateCompliment::Index = highestIndex;
        StateManager::I().LoadPopup(StateRating::CanShowRating() ? "Rating" : "Compliment", true);
        DisableTouch = true;
    }
    effects::Play(*ComboEffect, position);
}

void GameManager::TryAdBreak() const {
    // Until the rating key has been stored, no ad break is tried.
    if (!Prefs::Has(StateRating::key) || !CanShowIntersGame()) return;
    const bool wanted = *FirebaseRemoteConfigMgr::adbreak;
    Log::Info("[GameManager] Try Show Adbreak - {0}", Log::TrueOrFalse(wanted));
    if (wanted) AdsManager::I().ShowInterstitial([](bool) {}, "Adbreak", false, "AD BREAK", true);
}
