#pragma once

#include "framework/ui/store_screen.h"

class CoinHolder;
class PiggyBankButton;

/// The display around the play area. It is the base state, and stays up under every pop-up.
class StateGame final : public StoreScreen {
public:
    static constexpr int kPreviewPrice = 100;
    static constexpr float PiggyBankDiamondDuration = 30;
    static constexpr int kNoRank = -1;

    void OnEnter(bool) override { UpdateCounts(); }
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
    /// All three of the above.
    void UpdateCounts();
    /// Shows the next cube, or the buttons that unlock it.
    void UpdatePreviewBlock(int index);
    /// Shows the place on the global board, and ignores any other board's.
    void UpdateRank(int type, int rank);

    /// Both store the new balance at once, then show the change on game time. A debit is negative.
    void IncreaseGem(int volume);
    void DecreaseGem(int volume);

    /// Sends a coin flying to the piggy bank, where it starts the offer.
    void AddCoinToPiggyBankAnimation();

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
    /// Takes touches exactly while the piggy offer shows.
    ui::Group* CgPiggyBankVideo = nullptr;

private:
    static constexpr Vec2 kBoosterRow{400, 76};

    void Layout() override;
    void LayTopBar(Object& panel);
    void LayDailyGoal(Object& panel);
    void LayLeftSide(Object& side);
    void LayPreview(Object& side);
    void LayBoosters();
    void LayPiggyOffer();
    void OnStart() override;
    void OnFrame() override;

    void OnPauseClicked();
    void OnShopClicked();
    void OnLeaderboardClicked();
    void OnButtonHammerClicked();
    void OnBoosterColorClicked();
    void OnCoinShowNextBlockClicked();
    void OnVideoShowNextBlockClicked();
    void OnPiggyBankClicked();
    void OnPiggyBankFreeCoinClicked();
    void OnBoughtRemoveAd();

    void LandPiggyCoin(Object& coin);
    /// Takes away the coins still on their way, which would start an offer in the next game.
    void RecallPiggyCoins();
    void ShowPiggyBankFreeCoin();
    void OnCollectDiamond();
    void ShowPiggyClock();
    /// Ends the offer. With animation, its prize goes into the bank.
    void HidePiggyFreeCoin(bool isAnim);
    void AddDiamondToPiggyBank();
    void LandDiamond(Object& diamond, Vec3 target, bool bankWasFull, float bounceDelay);
    static std::vector<Vec3> WayPoints(Vec3 pos1, Vec3 pos2);

    Routine DebitCoins(int volume);

    ::CoinHolder* _coins = nullptr;

    Object* PreviewBlockActive = nullptr;
    Object* PreviewBlockDisative = nullptr;
    render::Drawable* PreviewBackground = nullptr;
    render::Label* PreviewNumber = nullptr;
    Object* ShowPreviewBlockButtonParent = nullptr;
    render::Label* NextObstacleText = nullptr;
    render::Label* LeaderboardGlobalRankText = nullptr;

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

    ::PiggyBankButton* PiggyBankButton = nullptr;
    Object* RectPiggyBank = nullptr;
    Object* RectPiggyBankTarget = nullptr;
    Object* PiggyBankCoinTarget = nullptr;
    Object* RtPiggyBankVideo = nullptr;
    render::Label* PiggyBankPrizeText = nullptr;
    render::Label* PiggyBankCountDownText = nullptr;
    ui::Button* PiggyBankFreeVideo = nullptr;
    Object* _piggyCoinTemplate = nullptr;
    Object* _diamondTemplate = nullptr;

    double currentDisplayScore = 0;
    bool piggyBankStartCountDown = false;
    float piggyBankTimer = 0;
    int piggyBankPrize = 0;
};

/// The scene's in-game screen.
StateGame& Hud();
