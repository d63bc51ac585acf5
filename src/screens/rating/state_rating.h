#pragma once

#include "framework/ui/game_state.h"

/// Asks for a rating at a moment of success: at most once a day, and never again once the player has rated.
class StateRating final : public GameState {
public:
    /// The stamp of the last time that the pop-up opened.
    static constexpr std::string_view key = "stateRating";

    static bool CanShowRating();

    void OnEnter(bool isAnim) override;

private:
    void Layout() override;

    void OnRateClicked();
    void OnLaterClicked();
};
