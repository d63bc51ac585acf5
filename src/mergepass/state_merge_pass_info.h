#pragma once

#include "framework/ui/game_state.h"

/// The rules of the season pass.
class StateMergePassInfo final : public GameState {
private:
    void Layout() override;

    void OnButtonCloseClicked();
};
