/*
 * Explains a cell or the locked bonus bank in a single bubble that is shared by the whole list. A
 * click first closes an open bubble and does no more; otherwise it picks a text or a package's
 * contents, and a spot to point at. Both filling overloads of ShowInformation reset the bubble,
 * fill it and hand over to the third, which places and opens it. That order matters, because
 * placing measures from the rest position that ResetInformation restores.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "framework/ui/rect_transform_extension.h"
#include "mergepass/merge_pass_element.h"
#include "mergepass/state_merge_pass.h"

namespace {

constexpr std::string_view kNeedsPremium =
    "Unlock this stage and activate the\nDevur Arer to get this reward!";
constexpr std::string_view kNeedsMerges = "Match more block to unlock this\nstage and get this reward!";
constexpr std::string_view kCollected = "This reward has already\nbeen collected!";
constexpr std::string_view kBankLocked = "Unlock this stage and activate\nDevur Arer to get this reward";

/// A spot this near to the middle gets a centred panel.
constexpr float kCentredWithin = 10;
constexpr float kOpenSeconds = 0.25f;
/// The distance between two of a package's contents.
constexpr float kEntryPitch = 140;

}  // namespace

void StateMergePass::ClickElement(bool isFree, int index) {
    using State = MergePassSubElement::TypeOfState;
    if (DismissInformation()) return;
    // Levels count from 1, while the element list and RewardList count from 0.
    const MergePassElement& element = *m_MergePassElementList[index - 1];
    const MergePassSubElement& cell = element.Cell(isFree);

    // The bubble opens towards the middle of the list, where there is room.
    const bool inUpperHalf = m_ScrollRect->Viewport().ToLocal(element.GetObject().WorldPosition()).y > 0;
    const Vec3 spot =
        (inUpperHalf ? cell.m_InformationPivotBottom : cell.m_InformationPivotTop)->WorldPosition();
    const float side = inUpperHalf ? kBelow : kAbove;

    const RewardPassClass& reward = cell.RewardPass();
    // Tested before the state, so a package whose level is not reached shows its contents on
    // either track, even where premium is missing.
    if (reward.RewardType() == TypeOfReward::Package && Experience() < RewardList[index - 1].Exp)
        return ShowInformation(reward.BoosterHammerColor, reward.Gold, reward.BoosterHammer, spot, side);
    switch (cell.GetState()) {
        case State::Lock: return ShowInformation(kNeedsPremium, spot, side);
        case State::Progress: return ShowInformation(kNeedsMerges, spot, side);
        case State::Receive: return ShowInformation(kCollected, spot, side);
        case State::Complete: return;
    }
}

void StateMergePass::OnBonusBankClickClicked() {
    if (!DismissInformation())
        ShowInformation(kBankLocked, m_InformationBonusBankPivot->WorldPosition(), kAbove);
}

void StateMergePass::OnCloseInformationClicked() {
    m_Information->SetActive(false);
}

bool StateMergePass::DismissInformation() {
    // Read before closing, which would make the answer false every time.
    const bool wasOpen = m_Information->IsActive();
    OnCloseInformationClicked();
    return wasOpen;
}

void StateMergePass::ShowInformation(std::string_view text, Vec3 position, float anchorY) {
    ResetInformation();
    m_InformationText->SetText(text);
    m_InformationText->GetObject().SetActive(true);
    ShowInformation(position, anchorY);
}

void StateMergePass::ShowInformation(int hammer1, int gold, int hammer2, Vec3 position, float anchorY) {
    ResetInformation();
    const RewardAmounts amounts{hammer1, gold, hammer2};
    auto toCome = std::ranges::count_if(amounts, [](int amount) { return amount > 0; });
    // Centres the entries that have an amount. For amounts 2, 0 and 5 two are to come, so x starts
    // at -70: the first entry lies at -70, the first separator at 0 and the third entry at 70.
    float x = -kEntryPitch * static_cast<float>(toCome - 1) / 2;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        m_InformationRewardList[i]->SetData(amounts[i]);
        if (amounts[i] <= 0) continue;
        RectTransformExtension::SetAnchorPosition(m_InformationRewardList[i]->GetObject(), x);
        // Leaves after the last entry shown, so no separator trails it and the shorter separator
        // list is never read past its end.
        if (--toCome == 0) break;
        m_InformationRewardSeparatorList[i]->SetActive(true);
        RectTransformExtension::SetAnchorPosition(*m_InformationRewardSeparatorList[i], x + kEntryPitch / 2);
        x += kEntryPitch;
    }
    ShowInformation(position, anchorY);
}

void StateMergePass::ShowInformation(Vec3 position, float anchorY) {
    Object& content = *m_InformationContent;
    const Vec3 middle = content.WorldPosition();
    const float dx = position.x - middle.x;
    // The panel's pivot and anchors share this value: 0 lines up the left edges of panel and
    // content, 1 the right edges.
    const float anchorX = std::abs(dx) < kCentredWithin ? 0.5f : dx < 0 ? 0.f : 1.f;

    // The bubble grows out of the spot, while its panel keeps to that side of the screen.
    content.SetWorldPosition({middle.x, position.y, middle.z});
    // The pivot is a share of the width counted from the left, and the local x is counted from the
    // middle. On a width of 672, a spot 168 left of the middle gives -0.25 + 0.5 = 0.25.
    RectTransformExtension::SetPivot(content, {content.ToLocal(position).x / content.Size().x + 0.5f, 1});
    m_InformationTail->SetWorldPosition(position);
    m_InformationTail->SetScale({1, anchorY, 1});
    // The absolute value drops the sign that the previous bubble left. An offset of 26 becomes -26
    // for an anchorY of 1, where the panel hangs below the spot, and 26 for -1, where it stands
    // above.
    RectTransformExtension::SetAnchorPosition(*m_InformationPanel, {},
                                              std::abs(m_InformationPanel->AnchoredPosition().y) * -anchorY);
    RectTransformExtension::SetPivotAndAnchors(*m_InformationPanel, {anchorX, (anchorY + 1) / 2});

    m_Information->SetActive(true);
    content.SetScale(0);
    tween::Scale(content, 1, kOpenSeconds).OnRealTime();
}

void StateMergePass::ResetInformation() {
    // A bubble that was closed while it grew would misplace the next one.
    tween::Kill(*m_InformationContent);
    m_InformationContent->SetScale(1);
    // The next bubble takes the content's world x as the middle of the list, so the content has to
    // be back there first.
    m_InformationContent->SetAnchoredPosition({0, 0});
    m_InformationContent->SetPivot(At::Top);
    m_InformationText->GetObject().SetActive(false);
    for (MergePassInformationReward* entry : m_InformationRewardList) entry->GetObject().SetActive(false);
    for (Object* separator : m_InformationRewardSeparatorList) separator->SetActive(false);
}
