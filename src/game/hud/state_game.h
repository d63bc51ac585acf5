#pragma once

#include "framework/ui/store_screen.h"

class CoinHolder;

/// The display around the play area. It is the base state, and stays up under every pop-up.
class StateGame final : public StoreScreen {
public:
    static constexpr int kPreviewPrice = 100;

    void OnEnter(bool isAnim) override;
    void OnExit(bool) override {}

    /// Resets the display for a new or a restored game.
    void OnStartNewGame();
    /// Counts the score up to the game's.
    void UpdateScoreText();
    void UpdateObstacleTurn();
    /// `index` is the lowest on the board, or -1 when it is empty.
    void UpdateButtonBooster(int index);
    void UpdateBoosterHammerQuanlity();
    void UpdateBoosterColorQuanlity();
    void UpdateCoinQuanlityText();
    /// Shows the next cube, or the buttons that unlock it.
    void UpdatePreviewBlock(int index);

    /// Both store the new balance at once, then show the change on game time. A debit is negative.
    void IncreaseGem(int volume);
    void DecreaseGem(int volume);

    /// Whether the colour hammer may remove the cubes of this index: one of the three smallest being dealt.
    static bool IsColorHammerTarget(int index);

    render::Label* Score = nullptr;
    render::Label* Best = nullptr;
    Object* PreviewGo = nullptr;
    Object* NextObstacleGo = nullptr;
    Object* DailyChallengeGoalGo = nullptr;
    Object* DailyChallengeGoal1Tf = nullptr;
    Object* DailyChallengeGoal2Tf = nullptr;
    render::Label* DailyChallengeGoalText = nullptr;

private:
    void Layout() override;
    void LayTopBar(Object& safeArea);
    void LayDailyGoal(Object& safeArea);
    void LayLeftSide(Object& side);
    void LayPreview(Object& side);
    void LayBoosters();

    void OnPauseClicked();
    void OnShopClicked();
    void OnLeaderboardClicked();
    void OnButtonHammerClicked();
    void OnBoosterColorClicked();
    void OnCoinShowNextBlockClicked();
    void OnVideoShowNextBlockClicked();
    void OnBoughtRemoveAd();

    Routine CreditCoins(int volume);
    Routine DebitCoins(int volume);

    ::CoinHolder* _coins = nullptr;

    Object* PreviewBlockActive = nullptr;
    Object* PreviewBlockDisative = nullptr;
    render::Drawable* PreviewBackground = nullptr;
    render::Label* PreviewNumber = nullptr;
    Object* ShowPreviewBlockButtonParent = nullptr;
    render::Label* NextObstacleText = nullptr;

    Object* BoosterParent = nullptr;
    Object* BoosterHammerActive = nullptr;
    Object* BoosterHammerDisactive = nullptr;
    render::Label* HammerQuanlity = nullptr;
    Object* HammerAvailablePart = nullptr;
    Object* HammerNOTAvailablePart = nullptr;

    Object* BoosterHammerColorActive = nullptr;
    Object* BoosterHammerColorDisactive = nullptr;
    ui::Button* HammerColor = nullptr;
    render::Drawable* HammerColorBlockBackground = nullptr;
    render::Label* HammerColorBlockText = nullptr;
    render::Label* BoosterColorQuanlity = nullptr;
    Object* HammerColorAvailablePart = nullptr;
    Object* HammerColorNOTAvailablePart = nullptr;

    double currentDisplayScore = 0;
};
