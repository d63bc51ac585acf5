/*
 * Handles the pass screen's visits, buttons, count-down and bonus bank. Each claim follows one
 * path: check that there is something to collect, change the stored data, then redraw and animate
 * from the result. OnEnter and OnExit mirror each other over the banner, the turning clock and the
 * entry routine, so what one starts the other must stop. While the information bubble is open, a
 * tap on most of the buttons only closes it.
 */
#include "mergepass/state_merge_pass.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "engine/render/particles.h"
#include "engine/tween/tweens.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "mergepass/merge_pass_element.h"
#include "mergepass/view.h"

using mergepass::kBeat;

namespace {

constexpr std::string_view kClockId = "StateMergePass.ClockWise";
constexpr float kCountDownInterval = 0.1f;
constexpr float kBankFlySeconds = 0.6f;

}  // namespace

void StateMergePass::OnCreate() {
    for (int row = 0; row < mergepass::kLevels; ++row) {
        MergePassElement& element = *m_MergePassElementList[row];
        // Cells are given the level, from 1, and hand it back in their events; that is why
        // ClaimReward subtracts 1 to find the row.
        element.SetData(row + 1, RewardList[row]);
        for (MergePassSubElement* cell : {element.m_Free, element.m_Battle}) {
            cell->OnClaimEvent.Add(this, std::bind_front(&StateMergePass::ClaimReward, this));
            cell->OnClickEvent.Add(this, std::bind_front(&StateMergePass::ClickElement, this));
        }
    }

    // A quarter turn of 0.8 seconds and a rest of 0.2, so a full round takes four seconds. The
    // incremental loop starts each turn where the last one ended, where a plain restart would snap
    // back.
    tween::Sequence(m_Clockwise)
        .Next(tween::Rotate(*m_Clockwise, {0, 0, -90}, 0.8f).Relative().With(Ease::OutBack))
        .Pause(0.2f)
        .Repeat(tween::kForever, tween::Loop::Incremental)
        .OnRealTime()
        .Named(kClockId);
    // Held until OnEnter restarts it by name, so it does not run while the screen is closed.
    tween::Pause(kClockId);
}

void StateMergePass::OnEnter(bool isAnim) {
    AdsManager::I().HideBanner();
    RenewMergePassIfNeeded();
    OnCloseInformationClicked();
    tween::Restart(kClockId);
    GameState::OnEnter(isAnim);
    // An earlier entry must be stopped before its handle is overwritten, or two replays would
    // drive the same views and the first could no longer be stopped.
    _entry.Stop();
    _entry = Run(CREnter(isAnim));
}

void StateMergePass::OnExit(bool isAnim) {
    AdsManager::I().ShowBanner();
    tween::Pause(kClockId);
    GameState::OnExit(isAnim);
    _entry.Stop();
    m_ScrollRect->Stop();
    for (MergePassElement* element : m_MergePassElementList) element->Cleanup();
}

void StateMergePass::OnFrame() {
    if (!Canvas().IsEnabled()) return;
    // Once the pass is bought, the button stays until the unlocking swaps it, and sells nothing meanwhile.
    _activate->SetInteractable(!GameData::IsBattlePassBought());
    // The text is refreshed every 0.1 seconds and not on each frame. The counter starts at 0, so
    // the first visible frame fills it in at once.
    RemainingTimeCounter -= Time::RealDelta();
    if (RemainingTimeCounter > 0) return;
    RemainingTimeCounter = kCountDownInterval;
    m_Time->SetText(TimeLeftText(NextMergePassDate));
    if (Now() <= NextMergePassDate) return;
    // After the season's end neither premium button is offered. This repeats at each refresh, so a
    // button that ShowPremium brings back late is soon hidden again.
    m_ButtonActivate->SetActive(false);
    m_ButtonActivated->SetActive(false);
}

void StateMergePass::OnButtonCloseClicked() {
    StateManager::I().ExitPopUp();
    // Claims made during this visit may have been the last thing holding back the renewal of a
    // finished season.
    RenewMergePassIfNeeded();
}

void StateMergePass::OnButtonInfoClicked() {
    if (!DismissInformation()) StateManager::I().LoadPopup("MergePassInfo", true);
}

void StateMergePass::OnButtonActivateClicked() {
    // Until the unlocking hides it, the button is still there after the purchase.
    if (GameData::IsBattlePassBought()) return;
    if (!DismissInformation()) StateManager::I().LoadPopup("MergePassActivate", true);
}

void StateMergePass::ClaimReward(bool isFree, int index) {
    if (DismissInformation()) return;
    MergePassElement& element = *m_MergePassElementList[index - 1];
    MergePassSubElement& cell = element.Cell(isFree);
    // The button still takes taps while it shrinks away.
    if (cell.GetState() != MergePassSubElement::TypeOfState::Complete) return;
    // Granted before anything is animated, because the test above can refuse a second tap only
    // once the claim is stored.
    GrantReward(isFree, index);
    cell.PlayClaimed();
    element.m_Progress->Show(element.StageAt(Experience()));
    Sparkle(cell.GetObject());
}

void StateMergePass::OnBonusBankClaimedClicked() {
    if (DismissInformation()) return;
    // Read before PayBank, since the flight still needs the amount after the bank has been paid
    // out.
    const int coins = BankCoins();
    if (coins == 0) return;
    PayBank();
    ShowBank();
    // A flight from an earlier claim may still be under way, so it is cleared before the new
    // amount is set.
    m_BonusBankFly->Cleanup();
    m_BonusBankFly->SetData(coins);
    m_BonusBankFly->Fly(0, kBankFlySeconds);
    tween::Delay(this, Clock::Real, kBankFlySeconds,
                 [this] { m_BonusBankFly->GetObject().SetActive(false); });
    Sparkle(m_BonusBankFly->GetObject());
}

void StateMergePass::OnBoughtBattlePass() {
    StateManager::I().EnableShield();
    Run(CRUnlock());
}

Routine StateMergePass::CRUnlock() {
    // The store's answer can be so late that it finds the screen replaying experience.
    while (_entry.IsRunning()) co_await NextFrame();
    // Raised again after the wait, so that the shield is up for the unlocking whatever the replay
    // did with it.
    StateManager::I().EnableShield();
    co_await RealSeconds(kBeat);
    ShowPremium();
    for (MergePassElement* element : m_MergePassElementList) element->m_Battle->PlayUnlocked();
    // One beat is the time the padlocks take to shrink. The shield comes down as the claim buttons
    // begin to grow, so one can be tapped before it reaches full size.
    co_await RealSeconds(kBeat);
    StateManager::I().DisableShield();
}

void StateMergePass::ShowPremium() {
    m_ButtonActivate->SetActive(!GameData::IsBattlePassBought());
    m_ButtonActivated->SetActive(GameData::IsBattlePassBought());
    ShowBank();
}

// Of the lock and the open view exactly one shows, and within the open bank either the progress or
// the reward, depending on whether there are coins to collect.
void StateMergePass::ShowBank() {
    const bool open = IsBankOpen();
    const int coins = BankCoins();
    m_BonusBankLock->SetActive(!open);
    m_BonusBankActivated->SetActive(open);
    m_BonusBankProgressing->SetActive(open && coins == 0);
    m_BonusBankRewardAvailable->SetActive(open && coins > 0);
    m_BonusBankTextAmount->SetText(std::to_string(coins));

    // Only the merges since the last full step are shown: 60 give a fill of 0.4 and "10/25", and
    // 50 start again at "0/25". The cast to float keeps the division from cutting down to 0.
    const int merges = BankMerges() % BONUS_BANK_MILESTONE_MERGE_COUNT;
    _bankBar->fill = static_cast<float>(merges) / BONUS_BANK_MILESTONE_MERGE_COUNT;
    _bankBarText->SetText(fmt::format("{0}/{1}", merges, BONUS_BANK_MILESTONE_MERGE_COUNT));
}

// One emitter serves both the cells and the bank, so it is moved into place before each burst.
void StateMergePass::Sparkle(const Object& where) {
    _sparks->GetObject().SetActive(true);
    _sparks->GetObject().SetWorldPosition(where.WorldPosition());
    _sparks->Play();
}
