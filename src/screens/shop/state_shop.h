/*
 * Declares the shop screen: the goods on sale, the handlers for clicks and purchases, and pointers
 * to the tiles that the layout builds. Bundles and coin packs are sold through Sold with one of
 * the constants below, and the free coins go straight to Grant. The layout reads the same
 * constants, so a tile shows the amount that its handler passes on.
 */
#pragma once

#include <array>
#include <vector>

#include "framework/ui/store_screen.h"
#include "game/data/goods.h"

class CoinHolder;
class ShopBundle;
class ShopPack;

namespace render {
class Shine;
}

/// Sells coins, bundles and ad removal, and gives coins for waiting or for a video.
class StateShop final : public StoreScreen {
public:
    static constexpr std::string_view FREE_COIN_KEY = "FreeCoin";
    static constexpr std::string_view BEGINNER_KEY = "Special";

    void Init() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    /// The free coins, with neither a stamp nor a video.
    void OnFree() { Grant(kFree); }
    void OnVideo() { Grant(kFree); }

private:
    // Coins come first, then boosters where there are any.
    static constexpr Goods kFree{100};
    static constexpr Goods kSpecialNoAds{200};
    // The five bundles keep one rate of 300 coins to a booster: 1500 / 5 for kMaster, 24000 / 80
    // for kLegend.
    static constexpr Goods kMaster{1500, 5}, kSuper{3000, 10}, kMega{6000, 20}, kGiant{12000, 40},
        kLegend{24000, 80};
    // Position matters: OnBoughtPack01 sells entry 0 and OnBoughtPack06 entry 5, and LayPacks uses
    // the same indexes for the tiles. Reordering the entries moves the shown and the sold amounts
    // together, but not the product ids.
    static constexpr std::array<Goods, 6> kPacks{{{600}, {1500}, {3000}, {6000}, {12000}, {24000}}};

    void Layout() override;
    void LaySpecials(Object& list);
    void LayBundles(Object& list);
    void LayPacks(Object& list);
    void OnFrame() override;

    /// The special tiles that the offer's window allows.
    void ShowSpecials();
    void OnCloseClicked();
    void OnMoreClicked();
    void OnFreeClicked();
    void OnVideoClicked();
    void OnClickRemoveAdShop();
    void OnClickRemoveAdSpecialShop();

    void OnBoughtBeginner();
    void OnBoughtSpecialNoAds();
    void OnBoughtNoAds();
    void OnBoughtMaster() { Sold(kMaster); }
    void OnBoughtSuper() { Sold(kSuper); }
    void OnBoughtMega() { Sold(kMega); }
    void OnBoughtGiant() { Sold(kGiant); }
    void OnBoughtLegendary() { Sold(kLegend); }
    void OnBoughtPack01() { Sold(kPacks[0]); }
    void OnBoughtPack02() { Sold(kPacks[1]); }
    void OnBoughtPack03() { Sold(kPacks[2]); }
    void OnBoughtPack04() { Sold(kPacks[3]); }
    void OnBoughtPack05() { Sold(kPacks[4]); }
    void OnBoughtPack06() { Sold(kPacks[5]); }

    void Sold(Goods goods, bool isFromSpecial = false);
    /// Stores the goods, then shows the coins arriving.
    void Grant(Goods goods, bool isFromSpecial = false);
    Routine DoAnimIncreaseGem(int volume, bool isFromSpecial);
    void AfterBoughSpecialPack();
    static void RefreshOtherScreens();

    // The caption of the free-coin button itself, so writing to it changes the text on the button.
    render::Label* FreeCoinTimeText = nullptr;
    ::CoinHolder* _coins = nullptr;
    render::Shine* CoinShiny = nullptr;
    ui::Button* VideoReward = nullptr;
    ui::Button* FreeReward = nullptr;
    ui::ScrollView* Scroll = nullptr;
    // One label for each special tile, in the order beginner, then no ads.
    std::vector<render::Label*> TimeLefts;
    ShopBundle *SpecialBeginner{}, *SpecialNoAds{}, *Master{}, *Super{}, *Mega{}, *Giant{}, *Legend{},
        *NoAd{};
    ShopPack *PackFree{}, *PackVideo{}, *Pack1{}, *Pack2{}, *Pack3{}, *Pack4{}, *Pack5{}, *Pack6{};
};
