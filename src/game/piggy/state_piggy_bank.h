#pragma once

#include "engine/core/date_time.h"
#include "framework/ui/store_screen.h"

class CoinHolder;

/// Shows how full the piggy bank is, and sells what it holds.
class StatePiggyBank final : public StoreScreen {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    void Layout() override;
    void LayProgress(Object& panel);
    void OnFrame() override;

    void OnCloseClicked();
    void OnPurchaseClicked();
    void OnPurchaseFail(PurchaseFailure failOrder) override;
    void OnBoughtPiggyBank();

    TimeSpan TimeLeft() const;
    /// One counter shows: the bank's own lies over that of the screen beneath, the home's or the game's.
    void CoverCounterBeneath();

    Object* PiggyBankFull = nullptr;
    Object* PiggyBankNotFull = nullptr;
    ::CoinHolder* CoinHolder = nullptr;
    render::Label* TextProgress = nullptr;
    render::Image* ImageProgress = nullptr;
    Object* FullPart = nullptr;
    Object* NotFullPart = nullptr;
    render::Label* TextCountDown = nullptr;
    /// When the bank could first be bought. An unbought bank is emptied a few days later.
    DateTime _buyableSince;
};
