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

    Routine CRShowUnlocking();
};
