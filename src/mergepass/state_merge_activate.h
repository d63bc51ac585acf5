#pragma once

#include "framework/ui/store_screen.h"

/// Sells the premium track of the running season.
class StateMergeActivate final : public StoreScreen {
public:
    bool Sells() const override;

private:
    void Layout() override;

    void OnButtonCloseClicked();
    void OnButtonActivateClicked() { OnClicked(); }
    void OnBoughtBattlePass();
    /// The account already holds the pass, which is now unlocked as though it had been bought.
    void OnPurchaseFail(PurchaseFailure failOrder) override;

    Routine CRShowUnlocking();
};
