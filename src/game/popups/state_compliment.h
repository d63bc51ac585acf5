#pragma once

#include "engine/core/per_run.h"
#include "framework/ui/game_state.h"

class BlockUI3D;

/// Praises a new highest cube, and pays for it.
class StateCompliment final : public GameState {
public:
    /// The new cube's index, set by whoever opens the pop-up.
    static inline PerRun<int> Index;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    /// Moves the dealing range up if that is due, and then says so.
    static void DirectTo();

private:
    static constexpr int kVideoCoins = 120;

    void Layout() override;

    void OnNoThanksClicked();
    void OnMutipleClicked();

    ::BlockUI3D* BlockUI3D = nullptr;
    ui::Button* VideoReward = nullptr;
    render::Label* ComplimentText = nullptr;
};

/// Tells that the smallest number leaves the game, and that a larger one is dealt from now on.
class StateTerminate final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    void Layout() override;

    void OnContinueClick();

    BlockUI3D* GrayBlock = nullptr;
    BlockUI3D* RedBlock = nullptr;
};
