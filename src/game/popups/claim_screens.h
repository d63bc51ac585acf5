#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/game_state.h"

class CoinHolder;

/// A celebration that pays coins, more of them for a video, and then leads on.
class ClaimScreen : public GameState {
public:
    void OnEnter(bool isAnim) override;

protected:
    struct Buttons {
        ui::Button& video;
        ui::Button& plain;
    };

    /// Lays out the dialog with its confetti and both claim buttons, which are for the caller to wire.
    Buttons LayClaim(std::string_view title, float height, int prize, int times);

    void Claim(int coins);
    void ClaimForVideo(int coins, std::string placement);

private:
    virtual std::string NextPopup() const = 0;

    Object* Confetti = nullptr;
    /// The title's band, which stays readable over the confetti.
    Object* _ribbon = nullptr;
    ::CoinHolder* CoinHolder = nullptr;
};

/// The daily goal is reached.
class StateComplete final : public ClaimScreen {
private:
    static constexpr int kPrize = 100;
    static constexpr int kVideoTimes = 2;

    void Layout() override;
    std::string NextPopup() const override { return "Home"; }

    void OnClaimClicked() { Claim(kPrize); }
    void OnClaimVideoClicked() { ClaimForVideo(kPrize * kVideoTimes, "complete_x2"); }

    ui::Button* Video = nullptr;
};

/// A game has ended on a new best score.
class StateEndWithHighScore final : public ClaimScreen {
public:
    static constexpr int PRIZE = 50;
    static constexpr int MULTIPLE_TIMES = 3;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    void Layout() override;
    std::string NextPopup() const override;

    void OnClaimClicked() { Claim(PRIZE); }
    void OnClaimTripleClicked() { ClaimForVideo(PRIZE * MULTIPLE_TIMES, "endwithhighscore_x3"); }
    void Glow();

    ui::Button* VideoTriple = nullptr;
    render::Label* Score = nullptr;
    render::Drawable* CrownAddictive = nullptr;
    tween::Tween mySequence;
};
