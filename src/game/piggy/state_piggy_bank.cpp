/*
 * Runs the piggy bank popup from opening to sale or expiry. `OnEnter` picks the parts to show and
 * reads the stamp from which `TimeLeft` counts. A purchase notes the amount before the order
 * starts, and `OnBoughtPiggyBank` settles it when the answer comes. A bank whose time has run out
 * is emptied in `OnExit`, so the amount doesn't vanish while the popup is open.
 */
#include "game/piggy/state_piggy_bank.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "framework/ui/clock_text.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/transitions.h"
#include "game/data/time_from_event_helper.h"
#include "game/piggy/piggy_bank_controller.h"
#include "screens/home/state_home.h"

namespace {

/// What the bank held when its purchase began. Stored, because the store may answer in a later run.
constexpr std::string_view kOrderedKey = "PiggyBankOrdered";

}  // namespace

void StatePiggyBank::OnEnter(bool isAnim) {
    const int progress = PiggyBankController::GetPiggybankProgress();
    PiggyBankFull->SetActive(PiggyBankController::IsFull());
    PiggyBankNotFull->SetActive(!PiggyBankController::IsFull());
    // Picture and lower part switch at different amounts: at 1700 the bank can be bought, but its
    // picture is still the one that is not full.
    NotFullPart->SetActive(!PiggyBankController::CanBuy());
    FullPart->SetActive(PiggyBankController::CanBuy());
    TextProgress->SetText(std::to_string(progress));
    ImageProgress->fill = static_cast<float>(progress) / PiggyBankController::MAX;
    CoverCounterBeneath();
    GameState::OnEnter(isAnim);
    ExtensionMethods::Show(*moveablePanel, eDirection::Left, At::Centre, At::Centre, {}, {}, Ease::OutBack,
                           durationIn);
    // A bank whose stamp is damaged gets a new deadline, rather than being emptied at once.
    PiggyBankController::CheckPiggyBankCanBuyAndStartTick();
    // Read after the check above, which may have just written the stamp. For a bank that can't be
    // bought yet the value isn't used, as `OnFrame` and `OnExit` ask `CanBuy` first.
    _buyableSince = TimeFromEventHelper::TimeExecuteEvent(PiggyBankController::KEY_CAN_BUY);
}

void StatePiggyBank::CoverCounterBeneath() {
    Object& pill = CoinHolder->GetObject();
    const StateHome& home = *StateManager::I().StateHome;
    if (!home.Showed)
        return pill.Place(kCoinHolderSpot.anchor, kCoinHolderSpot.position, kCoinHolderSpot.size);
    const Object& homePill = home.CoinHolder->GetObject();
    pill.SetSize(homePill.Size());
    // World position, because the two pills hang from different parents.
    pill.SetWorldPosition(homePill.WorldPosition());
}

void StatePiggyBank::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (PiggyBankController::CanBuy() && TimeLeft() == TimeSpan::zero()) PiggyBankController::OnExpired();
}

void StatePiggyBank::OnFrame() {
    if (!Canvas().IsLive() || !PiggyBankController::CanBuy()) return;
    const TimeSpan left = TimeLeft();
    // Whole days are split off and the rest goes to the clock: 3 days and 5 hours show as 03 and
    // then 5 hours.
    const auto days = std::chrono::floor<std::chrono::days>(left);
    TextCountDown->SetText(fmt::format("{:02}:{}", days.count(), ClockText(left - days)));
}

void StatePiggyBank::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StatePiggyBank::OnPurchaseClicked() {
    // Stored before the order starts, so the amount is there however soon the answer comes.
    Prefs::SetInt(kOrderedKey, PiggyBankController::GetPiggybankProgress());
    OnClicked();
}

void StatePiggyBank::OnPurchaseFail(PurchaseFailure failOrder) {
    // Any other failure may have come while an earlier order is still open.
    if (failOrder == PurchaseFailure::UserCancelled) Prefs::Delete(kOrderedKey);
    StoreScreen::OnPurchaseFail(failOrder);
}

void StatePiggyBank::OnBoughtPiggyBank() {
    constexpr float kCoinsFlySeconds = 1.3f;
    const int ordered = std::min(Prefs::GetInt(kOrderedKey), PiggyBankController::MAX);
    const int held = PiggyBankController::GetPiggybankProgress();
    RestorePanel::I().InstantHide();
    // The larger amount is paid. Ordered at 1500 and now at 1600, the bank pays 1600 and is
    // emptied; ordered at 1800 and now at 40, it pays 1800 and keeps the 40.
    CoinHolder->IncreaseGem(std::max(ordered, held));
    Prefs::Delete(kOrderedKey);
    // With less than was ordered, the bank has expired since, and its coins are a new bank's.
    if (held >= ordered) PiggyBankController::OnBought();
    // In front, the popup stays open while the coins fly; otherwise the counters and the button
    // are brought up to date directly.
    if (IsInFront()) return CloseAfter(kCoinsFlySeconds);
    StateManager::I().UpdateCoinHolders();
    StateManager::I().UpdatePiggyBankButton();
}

// `OnExit` compares the result with zero to recognise an expired bank.
TimeSpan StatePiggyBank::TimeLeft() const {
    return TimeLeftOf(std::chrono::days(PiggyBankController::DAY_UNTIL_EMPTY_PIGGY_BANK),
                      TimeFromEventHelper::Now() - _buyableSince);
}
