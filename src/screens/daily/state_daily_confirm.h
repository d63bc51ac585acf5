#pragma once

#include <functional>

#include "engine/core/per_run.h"
#include "framework/ui/game_state.h"

/// Asks whether to play a day again that is already completed.
class StateDailyConfirm final : public GameState {
public:
    /// What Yes leads to, set by whoever opens the pop-up.
    static inline PerRun<std::function<void()>> Callback;

    void OnExit(bool isAnim) override;

private:
    void Layout() override;

    void OnYesClicked();
    void OnNoClicked();
};
