/*
 * Keeps the bank's amount and the stamp for its deadline in stored preferences, with no copy in
 * memory.
 */
#include "game/piggy/piggy_bank_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/data/time_from_event_helper.h"

int PiggyBankController::GetPiggybankProgress() {
    return std::clamp(Prefs::GetInt(PROGRESS), 0, MAX);
}

void PiggyBankController::IncreaseProgress(int amount) {
    // Capping the amount before adding keeps the sum at 4000 or less, so it can't overflow.
    const int progress = std::min(GetPiggybankProgress() + std::min(amount, MAX), MAX);
    Log::Warning("{}", progress);
    Prefs::SetInt(PROGRESS, progress);
    CheckPiggyBankCanBuyAndStartTick();
}

void PiggyBankController::CheckPiggyBankCanBuyAndStartTick() {
    // An existing stamp stays, so later coins don't push the deadline back.
    if (!TimeFromEventHelper::HasStamp(KEY_CAN_BUY) && CanBuy())
        TimeFromEventHelper::OnEventExecute(KEY_CAN_BUY);
}

std::string PiggyBankController::ProgressText(int progress) {
    return fmt::format("{0}/{1}", progress, MAX);
}

void PiggyBankController::Reset() {
    Prefs::Delete(KEY_CAN_BUY);
    Prefs::Delete(PROGRESS);
}
