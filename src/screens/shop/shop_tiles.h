#pragma once

#include "theme/kit.h"

/// A tile of the shop's list.
class ShopTile : public Component {
public:
    static constexpr float kWidth = 664;

    /// Where the tile's button goes.
    virtual kit::Spot ButtonSpot() const = 0;

    void OnPurchaseFail();
};

/// Coins with boosters, or with ad removal.
class ShopBundle final : public ShopTile {
public:
    /// A line of text, if given, stands where the boosters would.
    void Layout(std::string_view name, std::string_view art, Color color, std::string_view line = {});
    kit::Spot ButtonSpot() const override { return {At::BottomRight, {-108, 72}, {180, 96}}; }

    void UpdateUI(int coin, int boosterQuantity);

private:
    render::Label* Name = nullptr;
    render::Label* Coin = nullptr;
    render::Label* Hint = nullptr;
    render::Label* Freeze = nullptr;
};

/// Coins alone.
class ShopPack final : public ShopTile {
public:
    void Layout(std::string_view art);
    kit::Spot ButtonSpot() const override { return {At::Right, {-108, 3}, {180, 96}}; }

    void UpdateUI(int coin);

private:
    render::Label* Coin = nullptr;
};
