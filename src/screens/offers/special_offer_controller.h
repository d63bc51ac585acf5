#pragma once

#include "engine/core/date_time.h"
#include "framework/singleton.h"
#include "game/data/goods.h"

/// Keeps the 48-hour window of the special offers, and decides what may be offered in it.
class SpecialOfferController final : public Kestrum::SingletonMono<SpecialOfferController> {
public:
    static constexpr std::string_view keyEvent = "special";
    static constexpr std::string_view refreshTime = "refreshTime";
    static constexpr int totoalWaitingHour = 48;

    /// Sold once, in the shop or in the offer's pop-up.
    static constexpr Goods kBeginnerBundle{800, 5};

    /// Starts a new window if the last one is over.
    void Init();
    void ResetSepecialOffer();

    /// Works out what is left of the window.
    void _Update();
    TimeSpan TimeToNextSpecialOffer() const { return timeToNextSpecialOffer; }
    /// Works it out, and whether any is left. Nothing special is sold in a window that has ended.
    bool IsWindowOpen();

    bool CanShowSpecial() const;
    /// Whether the special offer is ad removal rather than the beginner bundle.
    bool ShouldShowRemoveAd() const;
    bool CanShowSpecialBeginer() const;
    bool CanShowSpecialOfferCheaper() const;
    bool CanShowSpecialNoAds() const;

    /// Reports the beginner bundle as sold at that location, and marks it so.
    static void OnBeginnerBundleSold(std::string location);

private:
    void OnCreate() override { Init(); }

    TimeSpan timeToNextSpecialOffer{};
};
