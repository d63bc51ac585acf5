#pragma once

#include "engine/core/per_run.h"
#include "framework/ui/store_screen.h"
#include "game/data/goods.h"

/// A pop-up that sells one thing.
class OfferScreen : public StoreScreen {
protected:
    /// Stamps the day's offer as shown and enters, with animation unless the flag is set; clears the flag.
    void Enter(bool& withoutAnim);
    /// Grants the goods, and shows the coins arriving on the home screen.
    static void Deliver(Goods goods);

    Object& LayOffer(std::string_view title, float height, Color ribbon);
    void OnCloseClick();

private:
    Object* LightEffect1 = nullptr;
};

/// The window's offer: the beginner bundle, or ad removal with coins.
class StateSpecialOffer final : public OfferScreen {
public:
    static inline PerRun<bool> ShouldShowWithoutAnim;

    void Init() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    static constexpr Goods kWithAdRemoval{800, 0};

    void Layout() override;
    void OnFrame() override;
    /// The part that the window offers now.
    void ShowOffer();
    /// A purchase elsewhere can change what is on offer, or end the offer, while this is open.
    void OnOrderConfirmed();

    void OnClickRemove();
    void OnBoughtRemoveAdSpecial();
    void OnBoughtMics();

    Object* Clockwise = nullptr;
    Object* RemoveAdpart = nullptr;
    Object* MicsPart = nullptr;
    render::Label* TimeLeft = nullptr;
};

/// A small bundle, sold once.
class StateSpecialOfferCheaper final : public OfferScreen {
public:
    static constexpr std::string_view BUNDLE_0_KEY = "bundle0";
    static inline PerRun<bool> ShouldShowWithoutAnim;

    void OnEnter(bool) override { Enter(*ShouldShowWithoutAnim); }

private:
    static constexpr Goods kBundle{400, 1};

    void Layout() override;

    void OnBought();
};
