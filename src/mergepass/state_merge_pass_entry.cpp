/*
 * Plays the growth of the pass since it was last seen. CREnter shows the old count at rest, runs
 * the experience bar level by level, then fills the rows reached, moves the highlight and brings
 * out their rewards, all behind the StateManager's shield. It waits by counted beats beside tweens
 * that the helpers start, so their lengths and its waits must change together. RewardList has to
 * rise strictly, since the bar divides by the gaps in it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "mergepass/merge_pass_element.h"
#include "mergepass/state_merge_pass.h"
#include "mergepass/view.h"

using mergepass::kBeat;

namespace {

/// Free rewards are within everybody's reach, so their new claim buttons stand out a little.
constexpr float kFreshClaimScale = 1.1f;

float Beats(int count) {
    return kBeat * static_cast<float>(count);
}

}  // namespace

Routine StateMergePass::CREnter(bool isAnim) {
    const int target = Experience();
    int current = std::clamp(GameData::LastMergeCount(), 0, target);
    const int firstRow = FindLevel(current);
    ShowEntry(current);
    // Ours goes up in the very frame in which the opening lowers its own: the opening started first, so it
    // is resumed first.
    if (isAnim) co_await RealSeconds(durationIn);
    StateManager::I().EnableShield();

    // The bar runs once for each level that it touches.
    int row = firstRow;
    // One less than firstRow stands for no row reached, so the block after the loop is skipped
    // when just part of a level was gained.
    int lastReached = firstRow - 1;
    while (current < target) {
        // While current is below target, the row's Exp lies above current, so each turn moves on
        // and the loop ends. With rows at 0, 10 and 30, going from 5 to 20 runs 5 to 10, then 10
        // to 20.
        const int stop = std::min(RewardList[row].Exp, target);
        const tween::Tween run = RunExperience(row, current, stop);
        while (run.IsRunning()) co_await NextFrame();
        current = stop;
        if (current == RewardList[row].Exp) lastReached = row;
        row = FindLevel(current);
        ShowExperience(row, static_cast<float>(current));
    }

    if (lastReached >= firstRow) {
        // FindLevel stops at the last row, so completing that row from within it leaves the
        // highlight in place.
        const bool highlightMoves = row != firstRow;
        if (highlightMoves) {
            SlideHighlight(0);
            co_await RealSeconds(kBeat);
        }
        FillRows(firstRow, lastReached);
        // For three rows, FillRows hands out 0, 1 and 2 beats and scrolls for 3; waiting 4 leaves
        // one to spare.
        co_await RealSeconds(Beats(lastReached - firstRow + 2));
        if (highlightMoves) {
            // Moved while both halves of the frame are closed, so that the jump is not seen.
            m_RectTransformHighLight->SetAnchoredPosition({0, -DepthOf(row)});
            SlideHighlight(1);
            co_await RealSeconds(kBeat);
        }
        for (int reached = firstRow; reached <= lastReached; ++reached) {
            m_MergePassElementList[reached]->m_Free->PlayReached(kFreshClaimScale);
            m_MergePassElementList[reached]->m_Battle->PlayReached(1);
        }
        co_await RealSeconds(kBeat);
    }

    StateManager::I().DisableShield();
    // Stored last, so that an entry which ends before this point leaves the old count to start
    // from.
    GameData::SetLastMergeCount(GameData::MergeCount());
}

void StateMergePass::ShowEntry(int exp) {
    NextMergePassDate = SeasonEnd();
    RemainingTimeCounter = 0;
    m_Time->SetText({});

    const int row = FindLevel(exp);
    m_ScrollRect->ScrollTo(ScrollFor(row));
    m_RectTransformHighLight->SetAnchoredPosition({0, -DepthOf(row)});
    m_SliderHighlightTop->SetValue(1);
    m_SliderHighlightBottom->SetValue(1);
    ShowExperience(row, static_cast<float>(exp));
    ShowPremium();
    for (MergePassElement* element : m_MergePassElementList) element->ShowAt(exp);
}

void StateMergePass::ShowExperience(int row, float exp) {
    // Experience is never negative, so the first row, reached at 0, is never the one in progress.
    const int from = RewardList[row - 1].Exp;
    const int needed = RewardList[row].Exp - from;
    const float earned = exp - static_cast<float>(from);
    // With 10 and 30 as the bounds of the row, 17.8 gives a fill of 0.39 and, cut to a whole
    // number, the text 7/20.
    m_Level->SetText(std::to_string(row));
    m_ProgressTop->fill = std::clamp(earned / static_cast<float>(needed), 0.f, 1.f);
    m_ProgressTextTop->SetText(fmt::format("{0}/{1}", static_cast<int>(earned), needed));
}

tween::Tween StateMergePass::RunExperience(int row, int from, int to) {
    const auto show = [this, row](float exp) { ShowExperience(row, exp); };
    return tween::Number(m_ProgressTop, static_cast<float>(from), static_cast<float>(to), kBeat, show)
        .With(Ease::Linear)
        .OnRealTime();
}

void StateMergePass::FillRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        MergePassElement& element = *m_MergePassElementList[row];
        element.m_Progress->PlayReached(element.StageAt(Experience()), Beats(row - first));
    }
    tween::MoveAnchoredY(m_ScrollRect->Content(), ScrollFor(last), Beats(last - first + 1))
        .With(Ease::Linear)
        .OnRealTime();
}

void StateMergePass::SlideHighlight(float to) {
    tween::Value(*m_SliderHighlightTop, to, kBeat).OnRealTime();
    tween::Value(*m_SliderHighlightBottom, to, kBeat).OnRealTime();
}

// Close to the end of the list a row cannot rise to the top margin, so the scroll stops at its
// range.
float StateMergePass::ScrollFor(int row) const {
    return std::min(DepthOf(row) - kTopMargin, m_ScrollRect->Range());
}
