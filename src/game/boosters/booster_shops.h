#pragma once

#include "framework/ui/game_state.h"

class CoinHolder;

/// Sells one of the boosters for coins, or gives one for a video.
class BoosterShop : public GameState {
public:
    static constexpr int PACK1_PRICE = 100;
    static constexpr int PACK2_PRICE = 250;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

protected:
    /// What tells the two shops apart.
    struct Booster {
        std::string_view title;
        std::string_view art;
        std::string_view description;
        /// The name of the label that shows the count.
        std::string_view countLabel;
        std::string_view placement;
        int (*count)();
        void (*add)(int amount);
        /// Opens the pop-up in which the booster is used.
        void (*use)();
    };

    explicit BoosterShop(const Booster& booster) : _booster(booster) {}

private:
    static constexpr int kPack2Count = 3;

    void Layout() override;
    void OnFrame() override;

    void OnCloseClick();
    void OnPack1Clicked() { Buy(1, PACK1_PRICE); }
    void OnPack2Clicked() { Buy(kPack2Count, PACK2_PRICE); }
    void OnFreeBoosterClicked();
    void OnShopClicked();

    void Buy(int count, int price);
    void Add(int count);
    void UpdateHammerQuanlity();

    Booster _booster;
    render::Label* _count = nullptr;
    ::CoinHolder* CoinHolder = nullptr;
};

class ShopHammer final : public BoosterShop {
public:
    ShopHammer();
};

class ShopHammerColor final : public BoosterShop {
public:
    ShopHammerColor();
};
