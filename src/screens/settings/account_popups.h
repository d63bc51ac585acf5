#pragma once

#include <functional>

#include "framework/ui/game_state.h"

/// Invites a guest to sign in, on the way to a game.
class StateSuggestLogin final : public GameState {
public:
    void OnEnter(bool isAnim) override;

private:
    void Layout() override;

    /// On to the game, and back to the home screen.
    void OnCloseClick();
    void OnLoginClicked();
    void OnGoogleClicked();
    void OnAppleClicked();

    ui::Button* ButtonApple = nullptr;
};

class StateDeleteAccountConfirm final : public GameState {
public:
    static constexpr int kYes = 1;
    static constexpr int kNo = -1;

    /// 0 while the question is open.
    int Result = 0;
    /// Set by the opener. It is told the answer, if there is one.
    std::function<void(int)> Callback;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    void Layout() override;

    void OnYesClicked() { Answer(kYes); }
    void OnNoClicked() { Answer(kNo); }
    void Answer(int result);
};
