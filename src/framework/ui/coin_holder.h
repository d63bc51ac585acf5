#pragma once

#include "theme/kit.h"

/// The coin counter of a screen. A change is stored at once, and only then shown.
class CoinHolder final : public Component {
public:
    render::Label* CoinValue = nullptr;
    /// The coin beside the label: the template of the flying coins, and where they fly to.
    Object* CoinTemplate = nullptr;

    void IncreaseGem(int volume);
    /// `volume` is negative.
    void DecreaseGem(int volume);
    /// Shows the stored balance.
    void UpdateCoinQuanlity();

    /// Adds a green plus at the counter's right end, for the screen to wire.
    ui::Button& AddPlusButton();
};

/// Where a coin counter stands unless a screen says otherwise: in the top right corner, as in the game.
inline constexpr kit::Spot kCoinHolderSpot{At::TopRight, {-128, -66}, {208, 58}};

/// A coin counter, which the StateManager keeps up to date.
CoinHolder& AddCoinHolder(Object& parent, kit::Spot spot = kCoinHolderSpot);
