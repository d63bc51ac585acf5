/*
 * Plays the labels that rise from a reward cell when it pays out. The container makes one label
 * for each reward picture and, on Fly, prepares them all but sends off only those with an amount,
 * spaced in time. Cleanup stops the tweens and restores the start pose, and is needed between
 * flights because each one leaves its label raised and faded out.
 */
#include "mergepass/fly_reward.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "framework/ui/wiring.h"
#include "mergepass/view.h"

MergePassFlyRewardElement::MergePassFlyRewardElement(Object& view, std::string_view art)
    : m_RectTransform(&view), m_CanvasGroup(&view.Add<ui::Group>()) {
    Object& pill =
        kit::Plate(view, {At::Centre, {0, 0}, {190, 54}}, palette::Ink, render::Shape::kRound).GetObject();
    kit::Plate(pill, kit::Fill(), palette::Gold, render::Shape::kRound).border = 3;
    REFER(m_TextAmount, kit::IconText(pill, kit::Fill({14, 4}), art, {}, 32, palette::White));
    view.SetActive(false);
}

void MergePassFlyRewardElement::SetData(int amount) {
    GetObject().SetActive(amount > 0);
    // A label without an amount keeps its old text and scale, which do not show while it is
    // inactive.
    if (amount <= 0) return;
    m_TextAmount->SetText(fmt::format("+{0}", amount));
    // Starts from nothing, so SetData must come before Fly, which grows the label to 1.
    m_RectTransform->SetScale(0);
}

void MergePassFlyRewardElement::Fly(float delay, float fadeAfter) {
    constexpr float kRise = 100;
    tween::Scale(*m_RectTransform, 1, 0.2f).After(delay).OnRealTime();
    // Relative to where the label is now, so a second flight without Cleanup would start 100
    // higher.
    tween::MoveAnchoredY(*m_RectTransform, kRise, 0.5f).Relative().After(delay + 0.1f).OnRealTime();
    // With the container's 0.65 the fade starts just after the rise, which ends 0.6 seconds past
    // the delay.
    tween::Fade(*m_CanvasGroup, 0, 0.2f).After(delay + fadeAfter).OnRealTime();
}

void MergePassFlyRewardElement::Cleanup() {
    // The tweens go first, or one still running could overwrite the values restored below.
    tween::Kill(*m_CanvasGroup);
    tween::Kill(*m_RectTransform);
    m_CanvasGroup->opacity = 1;
    m_RectTransform->SetScale(1);
    m_RectTransform->SetAnchoredPosition({m_RectTransform->AnchoredPosition().x, 0});
    GetObject().SetActive(false);
}

MergePassFlyReward::MergePassFlyReward(Object& view) : m_RectTransform(&view) {
    // Labels are matched to amounts by index alone, so this list must keep the order of
    // RewardAmounts and be at least as long.
    for (const std::string_view art : kRewardArt)
        REFER(m_MergePassFlyRewardElementList,
              mergepass::AddView<MergePassFlyRewardElement>(*m_RectTransform, kit::Fill(), art));
}

void MergePassFlyReward::Fly(const RewardAmounts& amounts) {
    constexpr float kInterval = 0.25f;
    constexpr float kFadeAfter = 0.65f;
    float delay = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        m_MergePassFlyRewardElementList[i]->SetData(amounts[i]);
        if (amounts[i] <= 0) continue;
        m_MergePassFlyRewardElementList[i]->Fly(delay, kFadeAfter);
        // Grows only for labels that fly: if the first and third have amounts and the second has
        // none, they start at 0 and 0.25 seconds, with no gap for the second.
        delay += kInterval;
    }
}

void MergePassFlyReward::Cleanup() {
    for (MergePassFlyRewardElement* label : m_MergePassFlyRewardElementList) label->Cleanup();
}
