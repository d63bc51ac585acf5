/*
 * Declares the dialog that sells head starts. Its click handlers are thin: each passes one of the
 * two flags, by reference, to BuyWithCoins or BuyWithVideo, which sets it when the option is paid
 * for. OnStartClicked then reads the flags.
 */
#pragma once

#include "framework/ui/store_screen.h"

class CoinHolder;

/// Sells two head starts for the coming game: a 512 to begin with, and the preview of the next cube.
class StateStartFrom final : public StoreScreen {
public:
    // The price of either option in coins. The layout prints the same constant on the buttons.
    static constexpr int BOOST_PRICE = 100;

    void OnEnter(bool isAnim) override;

private:
    void Layout() override;
    void OnFrame() override;

    void OnCoinBoostClicked() { BuyWithCoins(startWith); }
    void OnBoostFreeClicked() { BuyWithVideo(startWith, "startWithBoost"); }
    void OnCoinShowNextBlockClicked() { BuyWithCoins(showNextBlock); }
    void OnVideoShowNextBlockClicked() { BuyWithVideo(showNextBlock, "showNextBlock"); }
    void OnStartClicked();
    void OnBoughtRemoveAd();

    void BuyWithCoins(bool& option);
    void BuyWithVideo(bool& option, std::string placement);
    void UpdateBoostStatus();
    void UpdateSceneBaseOnRemoveAds();

    ::CoinHolder* CoinHolder = nullptr;
    Object* RemoveAdsPart = nullptr;
    ui::Button* FreeButton = nullptr;
    ui::Button* FreeButtonShowNextBlock = nullptr;
    Object* MovePart = nullptr;
    // Each False and True pair holds the two faces of one card, and UpdateBoostStatus shows one of
    // them according to the flag.
    Object* ShowNextBlockFalse = nullptr;
    Object* ShowNextBlockTrue = nullptr;
    Object* StartWithFalse = nullptr;
    Object* StartWithTrue = nullptr;
    bool showNextBlock = false;
    bool startWith = false;
};
