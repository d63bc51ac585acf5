/*
 * Plays scripted sessions of the game and checks coins, preferences and pop-ups around payments. A
 * later StartAtHome without arguments stands for quitting and relaunching, so what the checks then
 * find has outlived the session before it. The store can also be told to hold back a grant, which
 * lets a purchase arrive after a relaunch or while another pop-up is open.
 */
#include "support/screen_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Paid = ScreenTest;

TEST_F(Paid, AContinueSurvivesQuittingAtAnyMomentAfterItIsPaid) {
    // Each round seeds its own lost game and 500 coins, so no round depends on the one before. At
    // 0.0 the relaunch follows the tap at once.
    for (const double seconds : {0.0, 0.1, 0.4, 0.7, 2.0}) {
        StartAtHome({{"gameData", LostGame(500)}, {"diamond", 500}});
        BackToHome();
        Go("Home/OnPlayClick");
        WaitFor("Continue");
        Tap("Continue/OnCoinContinueClicked");
        Wait(seconds);

        StartAtHome();
        // The continue costs 100: 500 - 100 = 400. A lost charge would leave 500, a second one
        // 300.
        EXPECT_EQ(Coins(), 400) << "quit " << seconds << " s after paying";
        // The next continue of this game is its second.
        EXPECT_EQ(Json::parse(Pref("gameData").get<std::string>())["reviveTime"], 1);
        BackToHome();
        Go("Home/OnPlayClick");
        Wait(0.5);
        EXPECT_THAT(Popups(), IsEmpty()) << "quit " << seconds << " s after paying";
        EXPECT_EQ(State()["score"], 500);
        EXPECT_EQ(State()["cubes"].size(), 5u);
        // A game that is lost again only after a delay would pass the checks above, hence the
        // longer wait.
        Wait(6);
        EXPECT_EQ(State()["finished"], false) << "after six seconds";
        EXPECT_THAT(Popups(), IsEmpty()) << "after six seconds";
    }
}

TEST_F(Paid, QuittingAtTheContinueOfferWithoutPayingEndsTheGame) {
    StartPlaying({{"gameData", LostGame(500)}, {"diamond", 500}});
    WaitFor("Continue");
    StartAtHome();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Pref("gameData"), nullptr);
}

TEST_F(Paid, APurchaseButtonIsDeadFromItsGrantUntilItsPopUpHasClosed) {
    const struct {
        const char *opener, *buy;
    } cases[]{{"Home/OnCheaperSpecialOfferClicked", "StateSpecialOfferCheaper/OnBought"},
              {"Home/OnSpecialClicked", "StateSpecialOffer/OnBoughtMics"},
              {"Home/OnPiggyBankClick", "PiggyBank/OnBoughtPiggyBank"},
              {"Home/OnShopClicked", "Shop/OnBoughtSpecialNoAds"}};
    StartAtHome({{"PiggyBankProgress", 1700}, {"PiggyBankCanBuy", "5250398882427387904"}});
    for (const auto& [opener, buy] : cases) {
        Go(opener);
        Buy(buy);
        // One tap per frame for 60 frames tries to catch a moment when the button is live again.
        // The tap is blind because a plain one is refused on a covered button. A sheet that is not
        // null would mean a second purchase has begun.
        for (int tries = 0; tries < 60; ++tries) {
            Wait(Time::kFrameSeconds);
            TapBlindly(buy);
            ASSERT_EQ(State()["sheet"], nullptr) << buy << ", try " << tries;
        }
        Settle();
        // The shop stays open after a sale, so it is closed here to leave Home alone for the next
        // opener.
        if (Top() == "Shop") Go("Shop/OnCloseClicked");
        EXPECT_THAT(Popups(), ElementsAre("Home")) << buy;
    }
}

TEST_F(Paid, TheShopSellsTheSamePackAgainOnceItHasShownTheCoins) {
    StartAtHome();
    Go("Home/OnShopClicked");
    Buy("Shop/OnBoughtPack01");
    EXPECT_THAT(Refused("tap Shop/OnBoughtPack01"), testing::HasSubstr("covered"));
    Wait(1.5);
    Buy("Shop/OnBoughtPack01");
    EXPECT_EQ(Coins(), 1200);
}

TEST_F(Paid, AnOfferWhoseProductIsGrantedLateShowsWhatItOffersNow) {
    // The second window offers ad removal, from the second start on.
    StartAtHome({{"refreshTime", 0}});
    StartAtHome();
    ASSERT_TRUE(Shows("StateSpecialOffer/RemoveAdpart"));
    Go("StateSpecialOffer/OnCloseClick");
    // From here the purchase is accepted but not granted; RemoveAds turns 1 only after the
    // relaunch below.
    Do("service store hold");
    Buy("Home/OnBoughtRemoveAd");

    Do("clock 86400");
    StartAtHome();
    EXPECT_EQ(Pref("RemoveAds"), 1);
    ASSERT_EQ(Top(), "StateSpecialOffer");
    EXPECT_TRUE(Shows("StateSpecialOffer/MicsPart"));
    EXPECT_FALSE(Shows("StateSpecialOffer/RemoveAdpart"));
    Buy("StateSpecialOffer/OnBoughtMics");
    EXPECT_EQ(Coins(), 800);
}

TEST_F(Paid, TheShopHidesAdRemovalThatIsGrantedWhileItIsOpen) {
    StartAtHome();
    Do("service store hold");
    Buy("Home/OnBoughtRemoveAd");
    // The held purchase keeps an overlay up, and the shop is opened only once that has gone.
    WaitUntil([this] { return State()["overlay"].is_null(); }, 120);
    Go("Home/OnShopClicked");
    ASSERT_TRUE(Shows("Shop/NoAd"));
    // The grant arrives with the shop already open, so its ad removal entry has to vanish without
    // a reopening.
    Do("service store ok");
    Wait(0.5);
    EXPECT_EQ(Pref("RemoveAds"), 1);
    EXPECT_FALSE(Shows("Shop/NoAd"));
}

}  // namespace
