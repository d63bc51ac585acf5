/*
 * Plays the app through its screens to check what purchases, free coins, timed offers, boosters
 * and the piggy bank do to the wallet and to the controls on show. A test starts the app with
 * chosen preferences, taps controls by their screen/control path, shifts the clock or holds back
 * the store's answer, then compares labels, preferences and game state. Preferences and the
 * shifted clock outlive a second start within one test, and several tests rely on that. Clock
 * steps add up, so going back and then forward by the same amount cancels out.
 */
#include <algorithm>

#include <fmt/format.h>

#include "support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

constexpr int kHour = 3600;

using Shop = ScreenTest;

TEST_F(Shop, EveryProductGrantsExactlyItsGoods) {
    const struct {
        const char* handler;
        int coins, boosters;
    } products[]{{"Beginner", 800, 5}, {"Master", 1500, 5},      {"Super", 3000, 10},  {"Mega", 6000, 20},
                 {"Giant", 12000, 40}, {"Legendary", 24000, 80}, {"Pack01", 600, 0},   {"Pack02", 1500, 0},
                 {"Pack03", 3000, 0},  {"Pack04", 6000, 0},      {"Pack05", 12000, 0}, {"Pack06", 24000, 0},
                 {"NoAds", 0, 0}};
    StartAtHome();
    Go("Home/OnShopClicked");
    // A new player has no coins and one of each booster. The totals run on from product to
    // product, so a late or double grant also upsets the next check: 800 and 6 after Beginner,
    // 2300 and 11 after Master, 94400 and 161 at the end.
    int coins = 0, boosters = 1;
    for (const auto& product : products) {
        Buy(fmt::format("Shop/OnBought{}", product.handler));
        coins += product.coins;
        boosters += product.boosters;
        EXPECT_EQ(Wallet(), std::tuple(coins, boosters, boosters)) << product.handler;
        // The wallet is right at once, but the label counts up to it and needs this time to
        // arrive.
        Wait(1.5);
        EXPECT_EQ(TextOf("Shop/CoinValue"), std::to_string(coins));
    }
    // NoAds adds nothing to the wallet, so its effect is checked through the preference and the
    // controls that disappear.
    EXPECT_EQ(Pref("RemoveAds"), 1);
    EXPECT_FALSE(Shows("Shop/SpecialBeginner"));
    EXPECT_FALSE(Shows("Shop/NoAd"));
    EXPECT_THAT(Tracked(), IsSupersetOf({"boughtBeginnerSpecial:sceneShop", "clickButton:removeAdShop"}));
    Go("Shop/OnCloseClicked");
    EXPECT_FALSE(Shows("Home/OnSpecialClicked"));
}

TEST_F(Shop, FreeCoinsComeEverySixHoursWhateverTheClockDoes) {
    StartAtHome();
    Go("Home/OnShopClicked");
    Go("Shop/OnFreeClicked");
    // The last digit is left open because a few seconds may have passed since the claim.
    EXPECT_THAT(TextOf("Shop/FreeCoinTimeText"), StartsWith("05:59:5"));
    Do(fmt::format("clock {}", -2 * kHour));
    Wait(0.1);
    // With the clock two hours back, plain subtraction would give almost eight hours. The wait is
    // capped at the full six, and the button stays locked.
    EXPECT_EQ(TextOf("Shop/FreeCoinTimeText"), "06:00:00");
    EXPECT_FALSE(IsInteractable("Shop/OnFreeClicked"));

    // Two hours back and eight forward leave the clock six hours after the claim, which is just
    // enough to unlock the next one.
    Do(fmt::format("clock {}", 8 * kHour));
    Wait(0.1);
    EXPECT_EQ(TextOf("Shop/FreeCoinTimeText"), "GET");
    Go("Shop/OnFreeClicked");
    Watch("Shop/OnVideoClicked");
    // The sum of both free claims and the video.
    EXPECT_EQ(Coins(), 300);
}

using Offers = ScreenTest;

TEST_F(Offers, WindowsAlternateAndAnOfferOpensByItselfOnceADay) {
    StartAtHome();
    EXPECT_THAT(Popups(), ElementsAre("Home"));
    EXPECT_THAT(TextOf("Home/TimeLeft"), StartsWith("47:59:5"));
    // The first start shows only Home. The second opens the offer by itself, and the third, on the
    // same day, does not.
    StartAtHome();
    EXPECT_TRUE(Shows("StateSpecialOffer/MicsPart"));
    StartAtHome();
    EXPECT_THAT(Popups(), testing::Not(Contains("StateSpecialOffer")));

    // The window lasts 48 hours, so this step ends it. The button goes at once, and the next start
    // opens a new window with the other offer.
    Do(fmt::format("clock {}", 48 * kHour));
    Wait(0.1);
    EXPECT_FALSE(Shows("Home/OnSpecialClicked"));
    StartAtHome();
    Buy("StateSpecialOffer/OnBoughtRemoveAdSpecial");
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("Home"));
    EXPECT_EQ(Pref("RemoveAds"), 1);
    EXPECT_EQ(Wallet(), std::tuple(800, 1, 1));

    // Buying ad removal does not use up the button: it now leads to the remaining offer, which
    // adds 800 coins and five of each booster to the 800 and one already there. With both bought,
    // the button goes.
    Go("Home/OnSpecialClicked");
    Buy("StateSpecialOffer/OnBoughtMics");
    Settle();
    EXPECT_EQ(Wallet(), std::tuple(1600, 6, 6));
    EXPECT_FALSE(Shows("Home/OnSpecialClicked"));
}

TEST_F(Offers, ClocksKeepToTheirWindowAndAnEndedOfferIsNotSold) {
    StartAtHome();
    Do(fmt::format("clock {}", -10 * kHour));
    Wait(0.1);
    // Ten hours back would make the time left about 58 hours; the label stops at the length of the
    // window.
    EXPECT_EQ(TextOf("Home/TimeLeft"), "48:00:00");
    // Undoes the step back, so that the following parts begin inside the window again.
    Do(fmt::format("clock {}", 10 * kHour));

    // The window ends while the offer is open.
    StartAtHome();
    // Everything below is about an open offer, so the test stops here if the second start did not
    // open it.
    ASSERT_EQ(Top(), "StateSpecialOffer");
    Do(fmt::format("clock {}", 48 * kHour));
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("Home"));
    EXPECT_FALSE(Shows("Home/OnSpecialClicked"));

    // And while a game is played.
    StartAtHome();
    // A start may open the offer by itself, and it would cover the play button.
    BackToHome();
    Go("Home/OnPlayClick");
    Go("SuggestLogin/OnCloseClick");
    Do(fmt::format("clock {}", 48 * kHour));
    Go("Game/OnShopClicked");
    // Both offers are checked, since the one that ended must not simply give way to the other.
    EXPECT_FALSE(Shows("Shop/SpecialBeginner"));
    EXPECT_FALSE(Shows("Shop/SpecialNoAds"));
    Go("Shop/OnCloseClicked");
    // Another day passes, so the once-a-day limit cannot be what keeps the offer shut. Going home
    // from a game opens no new window, unlike the starts above.
    Do(fmt::format("clock {}", 24 * kHour));
    Go("Game/OnPauseClicked");
    Go("Pause/OnHomeClicked");
    EXPECT_THAT(Popups(), testing::Not(Contains("StateSpecialOffer")));
    EXPECT_FALSE(Shows("Home/OnSpecialClicked"));

    // And while the shop is open.
    StartAtHome();
    BackToHome();
    Go("Home/OnShopClicked");
    ASSERT_TRUE(Shows("Shop/SpecialBeginner"));
    Do(fmt::format("clock {}", 48 * kHour));
    Wait(0.1);
    EXPECT_FALSE(Shows("Shop/SpecialNoAds"));
    EXPECT_FALSE(Shows("Shop/SpecialBeginner"));
}

TEST_F(Offers, TheShopSellsAdRemovalWithCoinsInAnOddWindow) {
    // A refreshTime of 0 puts the app into the odd window, the one that offers ad removal. The
    // plain NoAd product is hidden meanwhile, so ad removal is not on sale twice.
    StartAtHome({{"refreshTime", 0}});
    Go("Home/OnShopClicked");
    EXPECT_FALSE(Shows("Shop/NoAd"));
    Buy("Shop/OnBoughtSpecialNoAds");
    Settle();
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(Shows("Shop/SpecialNoAds"));
}

TEST_F(Offers, AdRemovalIsBackOnTheShelfOnceTheOddWindowEnds) {
    StartAtHome({{"refreshTime", 0}});
    Go("Home/OnShopClicked");
    // Without the special on show and NoAd hidden at first, the change checked below would prove
    // nothing.
    ASSERT_TRUE(Shows("Shop/SpecialNoAds"));
    ASSERT_FALSE(Shows("Shop/NoAd"));
    Do(fmt::format("clock {}", 48 * kHour));
    Wait(0.1);
    EXPECT_FALSE(Shows("Shop/SpecialNoAds"));
    EXPECT_TRUE(Shows("Shop/NoAd"));
    // The shop is opened afresh to show that NoAd returns both in an open shop and in a newly
    // built one.
    Go("Shop/OnCloseClicked");
    Go("Home/OnShopClicked");
    EXPECT_TRUE(Shows("Shop/NoAd"));
}

TEST_F(Offers, AnAnswerAfterThePopUpHasClosedGrantsAndClosesNothing) {
    const struct {
        const char *opener, *buy, *close;
        int coins;
    } cases[]{
        {"Home/OnCheaperSpecialOfferClicked", "StateSpecialOfferCheaper/OnBought",
         "StateSpecialOfferCheaper/OnCloseClick", 400},
        {"Home/OnSpecialClicked", "StateSpecialOffer/OnBoughtMics", "StateSpecialOffer/OnCloseClick", 800},
        // Closed after its deadline, the bank is emptied before the answer comes.
        {"Home/OnPiggyBankClick", "PiggyBank/OnBoughtPiggyBank", "PiggyBank/OnCloseClicked", 1700}};
    StartAtHome({{"PiggyBankProgress", 1700}, {"PiggyBankCanBuy", "5250398882427387904"}});
    for (const auto& [opener, buy, close, coins] : cases) {
        const int before = Coins();
        Go(opener);
        // The store keeps its answer back from here until "service store ok", so the purchase is
        // still pending when the pop-up closes.
        Do("service store hold");
        Buy(buy);
        Wait(15);
        Go(close);
        Do("service store ok");
        Wait(3);
        // The goods arrive once although the pop-up that asked for them is gone: coins go from 0
        // to 400, 1200 and then 2900. Home must stay open, and no shield may be left blocking
        // input.
        EXPECT_EQ(Coins(), before + coins) << buy;
        EXPECT_THAT(Popups(), ElementsAre("Home"));
        EXPECT_EQ(State()["shield"], false);
    }
}

class CoinCounter : public ScreenTest {
protected:
    /// The figures that a coin label shows, frame by frame, for so long.
    std::vector<int> Shown(std::string_view path, double seconds) {
        std::vector<int> figures;
        for (double waited = 0; waited < seconds; waited += Time::kFrameSeconds) {
            figures.push_back(std::stoi(TextOf(path)));
            Wait(Time::kFrameSeconds);
        }
        return figures;
    }
};

TEST_F(CoinCounter, NeverCountsBackFromWhatItHasShown) {
    StartAtHome();
    StartAtHome();
    ASSERT_EQ(Top(), "StateSpecialOffer");
    Buy("StateSpecialOffer/OnBoughtMics");
    std::vector<int> figures = Shown("Home/CoinValue", 2);
    EXPECT_TRUE(std::ranges::is_sorted(figures)) << testing::PrintToString(figures);
    EXPECT_EQ(figures.back(), 800);

    // Paid by a pop-up that closes before the in-game label counts.
    StartAtHome({{"gameData", SavedGame({{9, 0}, {9, 0, 1.5f}}, 100, 9)}, {"rate", 1}});
    BackToHome();
    Go("Home/OnPlayClick");
    WaitFor("Compliment");
    Watch("Compliment/OnMutipleClicked");
    figures = Shown("Game/CoinValue", 3);
    EXPECT_TRUE(std::ranges::is_sorted(figures)) << testing::PrintToString(figures);
    EXPECT_EQ(figures.back(), Coins());
    // Makes sure that the video paid something; a label that never moved would pass the sorted
    // check too.
    EXPECT_GT(Coins(), 800);
}

class Boosters : public ScreenTest {
protected:
    // Aims at the position that the state reports for the cube, so the same gesture works at every
    // window size.
    void Touch(std::string_view verb, const Json& cube) {
        Do(fmt::format("{} {} {}", verb, cube["screen"][0].get<float>(), cube["screen"][1].get<float>()));
    }
};

TEST_F(Boosters, TheHammerTakesTheCubeUnderTheLiftedFingerAnywhereInTheWell) {
    std::vector<Cube> cubes{{8, 2}};
    // A column of seven different numbers, which therefore cannot merge, with centres from 0.48 up
    // to 6.24.
    for (int k = 0; k < 7; ++k) cubes.push_back({k, -2, 0.48f + 0.96f * static_cast<float>(k)});
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), {540, 1200}, {1600, 900}}) {
        setup.size = size;
        StartAtHome({{"gameData", SavedGame(cubes, 100, 10)}, {"highestIndex", 10}, {"boosterHammer", 2}});
        BackToHome();
        Go("Home/OnPlayClick");
        for (const int index : {6, 8}) {
            Go("Game/OnButtonHammerClicked");
            // This press and release must not spend the hammer: the drag below still needs it, and
            // two removals must use up exactly the two in stock.
            Do("press 360 600");
            Do("release 360 600");
            const Json board = State()["cubes"];
            const Json target = *std::find_if(board.begin(), board.end(),
                                              [&](const Json& cube) { return cube["index"] == index; });
            // The finger goes down on another cube and is lifted over the target, so the place of
            // release decides which cube is taken.
            Touch("press", board[1]);
            Touch("move", target);
            Touch("release", target);
            Settle();
            EXPECT_EQ(State()["cubes"].size(), board.size() - 1);
        }
        EXPECT_EQ(State()["cubes"].back()["index"], 5);
        EXPECT_EQ(Pref("boosterHammer"), 0);
        EXPECT_THAT(Tracked(), Contains("useHammer"));
    }
}

TEST_F(Boosters, AnEmptyBoosterOpensItsShopWhichLeadsOnToItsUse) {
    StartPlaying({{"gameData", SavedGame({{1, -2}, {4, 0}, {1, 2}})},
                  {"highestIndex", 9},
                  {"boosterColor", 0},
                  {"diamond", 349}});
    Tap("Game/OnButtonHammerClicked");
    EXPECT_THAT(Popups(), IsEmpty()) << "the hammer is locked below 2048";

    Go("Game/OnBoosterColorClicked");
    // Pack2 costs 250 of the 349 coins. The 99 left are too few for Pack1, which therefore leads
    // to the coin shop.
    Tap("ShopHammerColor/OnPack2Clicked");
    Go("ShopHammerColor/OnPack1Clicked");
    EXPECT_THAT(Popups(), ElementsAre("ShopHammerColor", "Shop"));
    Go("Shop/OnCloseClicked");
    Watch("ShopHammerColor/OnFreeBoosterClicked");
    EXPECT_EQ(Wallet(), std::tuple(99, 1, 4));

    Go("ShopHammerColor/OnCloseClick");
    EXPECT_EQ(TextOf("BoosterHammerColor/TextTerminatedBlock"), "4");
    Go("BoosterHammerColor/OnActionClick");
    // The colour booster takes both cubes of index 1 and leaves the one of index 4, the 32.
    EXPECT_EQ(State()["cubes"].size(), 1u);
    EXPECT_EQ(Pref("boosterColor"), 3);
    EXPECT_FALSE(Shows("Game/OnBoosterColorClicked")) << "a 32 is no target";
}

using StartWith = ScreenTest;

TEST_F(StartWith, EachOptionIsBoughtOnceAppliedAndCounted) {
    StartPlaying({{"highestScore", "500"}, {"diamond", 250}, {"pregame_512", 1}});
    Tap("StartFrom/OnCoinBoostClicked");
    Refused("tap StartFrom/OnCoinBoostClicked");
    Watch("StartFrom/OnVideoShowNextBlockClicked");
    Buy("StartFrom/OnBoughtRemoveAd");
    EXPECT_EQ(ObjectAt("StartFrom/MovePart").Size().y, 700);
    // Reading the events also empties them, so the list below holds only what the start itself
    // tracks.
    Events();

    Go("StartFrom/OnStartClicked");
    EXPECT_THAT(Tracked(), ElementsAre("pregame_512", "pregame_512_2", "pregame_nextBlock"));
    // The 512 boost cost 100 of the 250 coins, once, as the second tap was refused. The waiting
    // cube has index 8, which is 512.
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(State()["waiting"]["index"], 8);
    EXPECT_TRUE(Shows("Game/PreviewNumber"));
}

class PiggyBank : public ScreenTest {
protected:
    // Needs the debug option set before the app starts, since a debug key sends the coin. The wait
    // lets the coin arrive and the offer begin before its prize is read.
    int StartOffer() {
        Do("key A");
        Wait(1.5);
        return std::stoi(TextOf("Game/PiggyBankPrizeText"));
    }
};

TEST_F(PiggyBank, AnOffersPrizeGoesIntoTheBankAndAVideoPaysItToo) {
    setup.host.options.debug = true;
    StartPlaying({{"PiggyBankProgress", 1450}});
    const int first = StartOffer();
    EXPECT_THAT(TextOf("Game/PiggyBankCountDownText"), StartsWith("29.<size=20>"));
    // Outlasts the 30-second countdown, so the offer runs out and its prize goes into the bank.
    Wait(32);
    EXPECT_EQ(TextOf("Game/Progress"), fmt::format("{}/2000", 1450 + first));
    EXPECT_EQ(Coins(), 0);

    const int second = StartOffer();
    Watch("Game/OnPiggyBankClicked");
    Wait(2);
    EXPECT_EQ(Coins(), second);

    StartOffer();
    Go("Game/OnPauseClicked");
    Go("Pause/OnRestartClicked");
    // Long enough for the third offer to have run out, had the restart not ended it.
    Wait(32);
    Go("Game/OnPiggyBankClicked");
    EXPECT_THAT(TextOf("PiggyBank/TextCountDown"), StartsWith("04:23:59:"));
    Buy("PiggyBank/OnBoughtPiggyBank");
    Settle();
    // The second prize counts twice: the video paid it to the wallet and it also went into the
    // bank. The third is missing.
    EXPECT_EQ(Coins(), 1450 + first + 2 * second) << "a new game ends an offer without filling the bank";
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("Game/Progress"), "0/2000");
}

TEST_F(PiggyBank, ACoinOnItsWayStartsNoOfferInTheNextGame) {
    setup.host.options.debug = true;
    StartPlaying({{"PiggyBankProgress", 100}});
    Do("key A");
    // There is no wait after the key, so the restart comes while the coin is still flying. The 33
    // seconds below would cover its flight and a whole countdown.
    Go("Game/OnPauseClicked");
    Go("Pause/OnRestartClicked");
    Wait(33);
    EXPECT_EQ(Pref("PiggyBankProgress"), 100);
}

TEST_F(PiggyBank, ItsCounterCoversTheOneBeneath) {
    // Expects the bank to be open over the named screen, and closes it again so that the next step
    // can reach that screen.
    const auto covers = [this](const std::string& beneath) {
        EXPECT_EQ(ObjectAt("PiggyBank/CoinTemplate").WorldRect(),
                  ObjectAt(beneath + "/CoinTemplate").WorldRect())
            << beneath;
        Go("PiggyBank/OnCloseClicked");
    };
    StartAtHome();
    Go("Home/OnPiggyBankClick");
    covers("Home");
    Go("Home/OnPlayClick");
    Go("Game/OnPiggyBankClicked");
    covers("Game");
}

TEST_F(PiggyBank, TheDeadlineIsNeverFurtherThanFiveDays) {
    StartPlaying({{"PiggyBankProgress", 1600}});
    Go("Game/OnPiggyBankClicked");
    Do(fmt::format("clock {}", -10 * kHour));
    Wait(0.1);
    // Ten hours back would otherwise show five days and ten hours.
    EXPECT_EQ(TextOf("PiggyBank/TextCountDown"), "05:00:00:00");
}

TEST_F(PiggyBank, ALatePurchasePaysTheExpiredBankAndLeavesTheNewOne) {
    StartPlaying({{"PiggyBankProgress", 1600}});
    Go("Game/OnPiggyBankClicked");
    Do("service store hold");
    Buy("PiggyBank/OnBoughtPiggyBank");
    Wait(16);
    // Six days pass the five-day deadline while the purchase is pending, so closing the pop-up
    // empties the bank.
    Do(fmt::format("clock {}", 6 * 24 * kHour));
    Go("PiggyBank/OnCloseClicked");
    ASSERT_EQ(Pref("PiggyBankProgress"), nullptr);

    // Stands for a new bank that has begun to fill. The late answer must pay the 1600 of the old
    // one and leave these 120 alone.
    Do("pref PiggyBankProgress 120");
    Do("service store ok");
    Wait(2);
    EXPECT_EQ(Coins(), 1600);
    EXPECT_EQ(Pref("PiggyBankProgress"), 120);
    EXPECT_EQ(State()["shield"], false);
}

}  // namespace
