#include "mergepass/state_merge_activate.h"

#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "mergepass/state_merge_pass.h"

void StateMergeActivate::OnButtonCloseClicked() {
    StateManager::I().ExitPopUp();
}

bool StateMergeActivate::Sells() const {
    return StoreScreen::Sells() && !GameData::IsBattlePassBought();
}

void StateMergeActivate::OnBoughtBattlePass() {
    RestorePanel::I().InstantHide();
    GameData::SetIsBattlePassBought(true);
    // Up from the grant to the end of the unlocking, which raises it again as the closing lowers it.
    if (IsInFront()) StateManager::I().EnableShield();
    Run(CRShowUnlocking());
}

void StateMergeActivate::OnPurchaseFail(PurchaseFailure failOrder) {
    if (failOrder == PurchaseFailure::AlreadyOwned && GameData::IsBattlePassBought())
        return OnBoughtBattlePass();
    StoreScreen::OnPurchaseFail(failOrder);
}

Routine StateMergeActivate::CRShowUnlocking() {
    co_await RealSeconds(0.1);
    // The store can answer after the player has moved on.
    if (IsInFront()) StateManager::I().ExitPopUp();
    StateMergePass& pass = *StateManager::I().MergePass;
    if (!pass.Canvas().IsEnabled()) co_return;
    co_await RealSeconds(durationOut);
    if (pass.Canvas().IsEnabled()) pass.OnBoughtBattlePass();
}
