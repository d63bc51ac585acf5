#pragma once

#include "framework/ui/game_state.h"

class CoinHolder;
struct ScorePlate;

/// Offers to go on with a lost game, for coins or for a video.
class ContinueScreen : public GameState {
public:
    void OnEnter(bool isAnim) override;

    virtual int Price() const = 0;

protected:
    /// The mode's analytics event for a paid continue, and its video's placement.
    ContinueScreen(std::string_view coinEvent, std::string_view placement)
        : _coinEvent(coinEvent), _placement(placement) {}

    /// Lays out what both pop-ups have, and returns the no-thanks button for the caller to wire.
    ui::Button& LayOffer(const std::function<void(ScorePlate&)>& finishPlate);
    void GiveUp();

    render::Label* Score = nullptr;

private:
    void OnCoinContinueClicked();
    void OnVideoContinueClicked();
    void OnShopClicked();

    void CloseAndContinue();

    std::string_view _coinEvent;
    std::string_view _placement;

    ::CoinHolder* CoinHolder = nullptr;
    Object* CoinAndVideoPart = nullptr;
    Object* CoinOnlyPart = nullptr;
    render::Label* RevivePrice1 = nullptr;
    render::Label* RevivePrice2 = nullptr;
    ui::Button* Reward = nullptr;
};

/// The endless mode's: each continue costs more, and the dearest cannot be had for a video.
class StateContinue final : public ContinueScreen {
public:
    StateContinue() : ContinueScreen("continueWithCoin", "playOn") {}

    void OnEnter(bool isAnim) override;
    int Price() const override;

private:
    void Layout() override;
    void OnNothanksClicked() { GiveUp(); }

    render::Label* Best = nullptr;
};

class StateContinueDaily final : public ContinueScreen {
public:
    StateContinueDaily() : ContinueScreen("continueWithCoin_daily", "playOn_daily") {}

    void OnEnter(bool isAnim) override;
    int Price() const override;

private:
    void Layout() override;
    void OnNoThanksClicked() { GiveUp(); }
};
