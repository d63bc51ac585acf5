#pragma once

#include "framework/ui/game_state.h"

class CoinHolder;
struct ScorePlate;

/// The end of a game: its score, and the ways on from here.
class GameOverScreen : public GameState {
public:
    void OnEnter(bool isAnim) override;

protected:
    static constexpr int kFreeCoins = 100;

    /// Lays out what both pop-ups have. `FreeCoin` is for the caller to wire.
    ScorePlate LayResult(std::string_view title);
    void OfferFreeCoins(std::string placement);

    render::Label* Score = nullptr;
    ui::Button* FreeCoin = nullptr;

private:
    virtual Routine IncreaseScore(double score) = 0;
    virtual void OnHomeClicked() = 0;

    void OnRestartClicked();
    void OnRateClicked();
    void OnPiggyPackClicked();
    void OnLeaderboardClicked();
    /// The board shows through for as long as the preview button is held.
    void OnPreviewPointerDown();
    void OnPreviewPointerUp();

    ::CoinHolder* CoinHolder = nullptr;
};

class StateGameOver final : public GameOverScreen {
private:
    void Layout() override;
    Routine IncreaseScore(double score) override;

    void OnHomeClicked() override;
    void OnFreeCoinClickde() { OfferFreeCoins("FreeCoinEnd"); }

    render::Label* Best = nullptr;
};

class StateGameOverDaily final : public GameOverScreen {
private:
    void Layout() override;
    Routine IncreaseScore(double score) override;

    void OnHomeClicked() override { ShowInter("gameoverHome_daily", GotoDaily); }
    void OnDailyChallengeClicked() { ShowInter("gameoverDaily_daily", GotoDaily); }
    void OnFreeCoinClicked() { OfferFreeCoins("FreeCoinEnd_daily"); }

    void ShowInter(std::string reason, std::function<void()> onComplete);
    static void GotoDaily();
};
