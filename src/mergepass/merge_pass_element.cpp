/*
 * Makes up one row of the pass: a free cell, a premium cell and the stretch of progress line
 * between them. SetData ties the row to a level and its reward, after which ShowAt derives the
 * state of all three parts from the experience and the claims on record. PlayReached animates the
 * line and icon to a new stage, and Cleanup halts that. SetData has to come before StageAt or
 * ShowAt, as both read the stored reward.
 */
#include "mergepass/merge_pass_element.h"

#include "engine/tween/tweens.h"
#include "framework/ui/wiring.h"
#include "game/data/game_data.h"
#include "mergepass/view.h"

using mergepass::AddView;
using mergepass::kBeat;

MergePassProgress::MergePassProgress(Object& view, int level)
    : m_ProgressIconSpriteList{render::Sprite("pass/level_ahead"), render::Sprite("pass/level_reached"),
                               render::Sprite("pass/level_collected")} {
    // Both run a little into the next rows, and the green further, so that no seam shows.
    Object& line =
        kit::Plate(view, {At::Centre, {0, 0}, {mergepass::kLineWidth, view.Size().y + 2}}, palette::Well, 0)
            .GetObject();
    REFER(m_Progress, kit::Plate(line, kit::Fill({0, -2}), palette::Green, 0));
    // The green grows downwards from the top edge as fill goes from 0 to 1.
    m_Progress->fillFrom = render::Image::FillFrom::Top;
    REFER(m_ProgressIcon, kit::Art(view, {At::Centre, {0, 0}, {80, 80}}, {}));
    REFER(m_ProgressText, kit::Text(m_ProgressIcon->GetObject(), kit::Fill({12, 12}, {0, 2}),
                                    std::to_string(level), 32, palette::White));
}

void MergePassProgress::Show(Stage stage) {
    // A row's line is either empty or full; parts between appear only while PlayReached runs.
    m_Progress->fill = stage == Stage::Ahead ? 0 : 1;
    ShowIcon(stage);
}

void MergePassProgress::ShowIcon(Stage stage) {
    // The enum value is the index, so the sprites in the constructor must stay in the order of
    // Stage.
    m_ProgressIcon->sprite = m_ProgressIconSpriteList[static_cast<int>(stage)];
    // A collected level shows its sprite without the number.
    m_ProgressText->GetObject().SetActive(stage != Stage::Collected);
}

void MergePassProgress::PlayReached(Stage stage, float delay) {
    constexpr float kSwollen = 1.2f;
    constexpr float kHalfBeat = kBeat / 2;
    tween::Fill(*m_Progress, 1, kBeat).After(delay).OnRealTime();
    Object& icon = m_ProgressIcon->GetObject();
    // The swelling takes the second half of the beat, so it peaks as the line becomes full. The
    // icon changes at that peak and shrinks back by one and a half beats after the delay.
    tween::Scale(icon, kSwollen, kHalfBeat).After(delay + kHalfBeat).OnRealTime().Then([this, &icon, stage] {
        ShowIcon(stage);
        tween::Scale(icon, 1, kHalfBeat).OnRealTime();
    });
}

void MergePassProgress::Cleanup() {
    tween::Kill(*m_Progress);
    tween::Kill(m_ProgressIcon->GetObject());
    // Only the scale is reset; fill and sprite stay as the animation left them until Show sets
    // them.
    m_ProgressIcon->GetObject().SetScale(1);
}

MergePassElement::MergePassElement(Object& row, int level) {
    constexpr Vec2 kCellSize{256, 156};
    row.Add<ui::SkipOutOfView>(Vec2(0, 40));  // Flying labels rise past the row's edge.
    REFER(m_Progress, AddView<MergePassProgress>(row, kit::Fill(), level));
    REFER(m_Free, AddView<MergePassSubElement>(row, {At::Centre, {-mergepass::kTrackX, 2}, kCellSize}, true));
    REFER(m_Battle,
          AddView<MergePassSubElement>(row, {At::Centre, {mergepass::kTrackX, 2}, kCellSize}, false));
}

void MergePassElement::SetData(int index, const mergepass::RewardClass& reward) {
    Index = index;
    // Keeps the address and makes no copy, so the reward must outlive the row's use of it.
    Reward = &reward;
    m_Free->SetData(true, index, reward);
    m_Battle->SetData(false, index, reward);
}

MergePassProgress::Stage MergePassElement::StageAt(int exp) const {
    using Stage = MergePassProgress::Stage;
    // Meeting the threshold is enough: for a level at 50, 49 is still Ahead and 50 is Reached.
    if (exp < Reward->Exp) return Stage::Ahead;
    // Both tracks must be claimed; with just the free reward taken, the level stays Reached.
    const bool collected =
        GameData::IsMergePassClaim(true, Index) && GameData::IsMergePassClaim(false, Index);
    return collected ? Stage::Collected : Stage::Reached;
}

void MergePassElement::ShowAt(int exp) {
    // Each cell works out its own state from the same experience, apart from the stage of the
    // line.
    m_Free->Show(m_Free->StateAt(exp));
    m_Battle->Show(m_Battle->StateAt(exp));
    m_Progress->Show(StageAt(exp));
}

void MergePassElement::Cleanup() {
    m_Free->Cleanup();
    m_Battle->Cleanup();
    m_Progress->Cleanup();
}
