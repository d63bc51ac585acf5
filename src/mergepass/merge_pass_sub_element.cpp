/*
 * Builds one cell of the pass and moves it between its four states. The constructor stacks a view
 * for each reward kind and each state once, and from then on the cell only toggles, fills and
 * animates them. No state is stored in the cell: GetState works it out from GameData whenever it
 * is asked, so a claim or purchase has to be recorded before the cell is told to play it. SetData
 * must come first, since the state and the reward are both read through the pointer it sets.
 */
#include "mergepass/merge_pass_sub_element.h"

#include "engine/tween/tweens.h"
#include "framework/action_extension.h"
#include "framework/ui/wiring.h"
#include "game/data/game_data.h"
#include "mergepass/state_merge_pass.h"
#include "mergepass/view.h"

using mergepass::AddView;
using mergepass::kBeat;

MergePassSubElement::MergePassSubElement(Object& cell, bool isFree) {
    constexpr Color kPaleGold = palette::Gold.Lighter(0.42f);
    constexpr kit::Spot kWhole = kit::Fill();
    constexpr kit::Spot kFace = kit::Fill({0, 0}, {0, 6});

    Object& card = WIRE(kit::Tappable(cell, kWhole), OnButtonClickClicked).GetObject();
    AddCellCard(card, isFree ? palette::Paper : palette::Gold);
    REFER(m_MergePassStateProgress,
          AddView<MergePassStateProgress>(card, kWhole, isFree ? palette::Lilac : kPaleGold));
    REFER(m_MergePassStateReceive, AddView<MergePassStateReceive>(card, kWhole));
    REFER(m_MergePassRewardBooster, AddView<MergePassRewardBooster>(card, kFace));
    REFER(m_MergePassRewardGold, AddView<MergePassRewardGold>(card, kFace));
    REFER(m_MergePassRewardPackage, AddView<MergePassRewardPackage>(card, kFace));
    // Only premium cells get a padlock, which is why Show and Cleanup test this pointer first.
    if (!isFree) REFER(m_MergePassStateLock, AddView<MergePassStateLock>(card, kWhole));

    // The claim view and the flying reward hang on the cell itself, beside the tappable card and
    // not under it.
    REFER(m_MergePassStateComplete, AddView<MergePassStateComplete>(cell, kWhole));
    WIRE(*m_MergePassStateComplete->button, OnButtonClaimClicked);
    REFER(m_FlyReward, AddView<MergePassFlyReward>(cell, kWhole));
    REFER(m_InformationPivotTop, kit::Node(cell, {At::Top, {0, -12}}));
    REFER(m_InformationPivotBottom, kit::Node(cell, {At::Bottom, {0, 16}}));
}

void MergePassSubElement::SetData(bool isFree, int index, const mergepass::RewardClass& reward) {
    IsFree = isFree;
    Index = index;
    // Keeps the address and makes no copy, so the reward must outlive the cell's use of it.
    Reward = &reward;
    // All three views get the same reward and each hides unless the kind is its own, which leaves
    // exactly one showing.
    m_MergePassRewardBooster->SetData(RewardPass());
    m_MergePassRewardGold->SetData(RewardPass());
    m_MergePassRewardPackage->SetData(RewardPass());
}

MergePassSubElement::TypeOfState MergePassSubElement::GetState() const {
    return StateAt(StateMergePass::Experience());
}

// The order of the tests matters. A premium cell without the pass is locked whatever the
// experience, and the claim record counts only once the level is reached. The threshold itself is
// enough: for a reward at 25, 24 gives Progress and 25 gives Complete, or Receive if it was
// claimed.
MergePassSubElement::TypeOfState MergePassSubElement::StateAt(int exp) const {
    if (!IsFree && !GameData::IsBattlePassBought()) return TypeOfState::Lock;
    if (exp < Reward->Exp) return TypeOfState::Progress;
    return GameData::IsMergePassClaim(IsFree, Index) ? TypeOfState::Receive : TypeOfState::Complete;
}

void MergePassSubElement::Show(TypeOfState state) {
    m_MergePassStateProgress->GetObject().SetActive(state == TypeOfState::Progress);
    m_MergePassStateComplete->GetObject().SetActive(state == TypeOfState::Complete);
    m_MergePassStateReceive->GetObject().SetActive(state == TypeOfState::Receive);
    if (m_MergePassStateLock) m_MergePassStateLock->GetObject().SetActive(state == TypeOfState::Lock);
}

void MergePassSubElement::PlayReached(float scale, float delay) {
    const TypeOfState state = GetState();
    Show(state);
    if (state != TypeOfState::Complete) return;
    Object& button = *m_MergePassStateComplete->m_ButtonClaim;
    // Zeroed at once and not when the tween begins, or the button would stand at full size during
    // the delay.
    button.SetScale(0);
    tween::Scale(button, scale, kBeat).With(Ease::OutBack).After(delay).OnRealTime();
}

// For premium cells only, as the padlock is used without a null test. The purchase must be stored
// already, otherwise GetState still answers Lock. A cell whose padlock is not showing is left
// alone.
void MergePassSubElement::PlayUnlocked() {
    Object& lock = m_MergePassStateLock->GetObject();
    if (!lock.IsActive()) return;
    PlayReached(1, kBeat);
    // Show, called in here, hides the lock view because the state has moved on, so the next line
    // brings it back for its shrinking. The delay equals the shrinking time, so the claim button
    // starts to grow as the padlock vanishes.
    lock.SetActive(true);
    tween::Scale(*m_MergePassStateLock->m_ImageLock, 0, kBeat).With(Ease::InBack).OnRealTime().Then([&lock] {
        lock.SetActive(false);
    });
}

void MergePassSubElement::PlayClaimed() {
    Object& button = *m_MergePassStateComplete->m_ButtonClaim;
    tween::Kill(button);  // It may still be popping in.
    tween::Scale(button, 0, kBeat).With(Ease::InBack).OnRealTime().Then([this] {
        m_MergePassStateComplete->GetObject().SetActive(false);
    });

    // The received view is switched on while the claim button is still shrinking. Its tick waits
    // at zero for that same beat, so the two follow each other without overlapping.
    Object& tick = *m_MergePassStateReceive->m_ImageTick;
    tick.SetScale(0);
    m_MergePassStateReceive->GetObject().SetActive(true);
    tween::Scale(tick, 1, kBeat).With(Ease::OutBack).After(kBeat).OnRealTime();

    m_FlyReward->Fly(AmountsOf(RewardPass()));
}

void MergePassSubElement::Cleanup() {
    m_FlyReward->Cleanup();
    m_MergePassStateComplete->Cleanup();
    m_MergePassStateReceive->Cleanup();
    if (m_MergePassStateLock) m_MergePassStateLock->Cleanup();
}

void MergePassSubElement::Raise(Event<bool, int>& event) const {
    // std::ref makes the function call this very event with its listeners; given the event itself,
    // std::function would store a copy.
    Kestrum::ActionExtension::Execute(std::function<void(bool, int)>(std::ref(event)), IsFree, Index);
}

void MergePassSubElement::OnButtonClaimClicked() {
    Raise(OnClaimEvent);
}

void MergePassSubElement::OnButtonClickClicked() {
    Raise(OnClickEvent);
}
