/*
 * Plays through rewarded videos, interstitials, banners and purchases against a scripted ad and
 * store service, and checks what the player gets, what is reported and whether game time stands
 * still. The service is told to fail, to hold its answers or to be ok again, which lets a test
 * place an answer after a time-out, a reload or a restart. Reading the events also clears them, so
 * tests read once to discard earlier reports and again to see only what their own steps caused.
 */
#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Ads : public ScreenTest {
protected:
    /// In a game, as a player who gets interstitials, with one loaded and the cool-down over.
    void PlayUntilAnAdIsDue() {
        StartPlaying({{"gameData", SavedGame({{3, 1}})}, {"stateRating", "5250398882427387904"}});
        Wait(31);
        Events();
    }

    // Waits a second first, so that an overlay or sheet on its way out has gone before the state
    // is read once and compared.
    void ExpectGameRunning() {
        Wait(1);
        const Json state = State();
        EXPECT_EQ(state["timeScale"], 1);
        EXPECT_EQ(state["overlay"], nullptr);
        EXPECT_EQ(state["sheet"], nullptr);
    }

    void ReloadScene() {
        Scenes::Load(1);
        Wait(1);
    }
};

TEST_F(Ads, AWatchedVideoPaysOnceAndIsReported) {
    // Four views are already on record, so this video is the fifth, which is where the _5 in the
    // expected names comes from.
    StartAtHome({{"RewardAdView", 4}});
    Events();
    Watch("Home/OnFreeCoinClicked");
    EXPECT_EQ(Coins(), 100);

    const Json events = Events();
    const auto names = [](const Json& reports) {
        Names all;
        for (const Json& report : reports) all.push_back(report["name"]);
        return all;
    };
    EXPECT_THAT(names(events["analytics"]),
                IsSupersetOf({"ADS_REWARD_SHOW", "ad_view_5", "ad_views_reward_5", "ADS_REWARD_COMPLETE"}));
    EXPECT_THAT(names(events["attribution"]),
                IsSupersetOf({"af_ad_view", "ad_views_5", "ad_views_reward_5", "ad_complete"}));
    EXPECT_EQ(events["analytics"].back()["params"]["location"], "homeFreeCoin");
    EXPECT_TRUE(events["analytics"].back()["params"].contains("appsflyer_id"));
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(events["attribution"].back()["params"], (Json{{"ad_type", "RewardedVideo"}}));
}

TEST_F(Ads, AVideoThatIsSkippedOrFailsPaysNothingAndTheGameGoesOn) {
    constexpr std::string_view kButton = "Game/OnVideoShowNextBlockClicked";
    StartPlaying({});
    Tap(kButton);
    Wait(4);
    EXPECT_EQ(State()["timeScale"], 0);
    // Following the link counts as a click on the ad, and closing after only 4 s counts as
    // skipping it.
    Tap("Sheet/LearnMore");
    Tap("Sheet/Close");
    ExpectGameRunning();
    EXPECT_THAT(Tracked(), IsSupersetOf({"ad_clicks_1", "ADS_REWARD_CLICK"}));

    Do("service ads fail");
    Tap(kButton);
    ExpectGameRunning();
    EXPECT_FALSE(IsInteractable(kButton));
    // Checked after both the skipped and the failed video, so it covers the two of them.
    EXPECT_FALSE(Shows("Game/PreviewNumber"));

    Do("service ads ok");
    Watch(kButton);
    ExpectGameRunning();
    EXPECT_TRUE(Shows("Game/PreviewNumber"));
}

TEST_F(Ads, AnAnswerThatComesAfterASceneReloadIsDropped) {
    StartAtHome();
    Wait(1);
    // The answer is held back until the scene that asked for it has been replaced.
    Do("service ads hold");
    Watch("Home/OnFreeCoinClicked");
    ReloadScene();
    Do("service ads ok");
    Wait(1);
    EXPECT_EQ(Coins(), 0);

    BackToHome();
    Watch("Home/OnFreeCoinClicked");
    Wait(1);
    // The balance is 100 and not 200, so the dropped answer was not paid late along with this one.
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(Events()["sounds"], Contains("coin_get"));
}

TEST_F(Ads, AnInterstitialComesBeforePauseAndRestartsTheCoolDown) {
    PlayUntilAnAdIsDue();
    Tap("Game/OnPauseClicked");
    EXPECT_EQ(State()["overlay"], "LOADING...");
    Wait(1);
    EXPECT_FALSE(IsInteractable("Sheet/Close"));
    SitThroughAd();
    WaitFor("Pause");
    EXPECT_THAT(Tracked(), ElementsAre("ADS_INTERSTITIAL_SHOW", "ADS_INTERSTITIAL_COMPLETE:Pause"));

    Go("Pause/OnCloseClicked");
    // Ten seconds is well inside the cool-down that the interstitial has just restarted, so Pause
    // opens at once, without an ad.
    Wait(10);
    Tap("Game/OnPauseClicked");
    EXPECT_THAT(Popups(), ElementsAre("Pause"));
}

TEST_F(Ads, AnInterstitialThatFailsStillLetsTheActionRun) {
    PlayUntilAnAdIsDue();
    Do("service ads fail");
    Tap("Game/OnPauseClicked");
    WaitFor("Pause");
    Go("Pause/OnCloseClicked");
    ExpectGameRunning();
}

TEST_F(Ads, ReturningToTheAppShowsOneInterstitialButNotWhenAnAdIsRunning) {
    PlayUntilAnAdIsDue();
    Do("background");
    Do("foreground");
    SitThroughAd();
    ExpectGameRunning();
    EXPECT_THAT(Tracked(), Contains("ADS_INTERSTITIAL_COMPLETE:splashAd"));
    EXPECT_EQ(Pref("session"), 1);

    Wait(5);
    Tap("Game/OnVideoShowNextBlockClicked");
    // Two round trips, so that a first return which merely armed an interstitial would be caught
    // by the second.
    for (int time = 0; time < 2; ++time) {
        Wait(1);
        Do("background");
        Do("foreground");
        EXPECT_EQ(State()["timeScale"], 0);
    }
    // With 2 s spent in the loop, 4 here and 1 in ExpectGameRunning, the video has 7 s to end by
    // itself. Nobody taps its close button.
    Wait(4);
    ExpectGameRunning();
    EXPECT_THAT(Tracked(), Not(Contains("ADS_INTERSTITIAL_SHOW")));
    EXPECT_EQ(Pref("session"), 1);
}

TEST_F(Ads, RemovingAdsEndsBannersAndInterstitialsButNotVideos) {
    PlayUntilAnAdIsDue();
    EXPECT_FALSE(Shows("Banner/Ad"));
    // The banner is not up at the start of play; it is there once a pop-up has been opened and
    // closed.
    Go("Game/OnShopClicked");
    Go("Shop/OnCloseClicked");
    EXPECT_TRUE(Shows("Banner/Ad"));

    Buy("Game/OnBoughtRemoveAd");
    ExpectGameRunning();
    EXPECT_FALSE(Shows("Banner/Ad"));
    EXPECT_FALSE(Shows("Game/OnBoughtRemoveAd"));
    Watch("Game/OnVideoShowNextBlockClicked");
    // Long enough for the cool-down to be over, so only the removal can explain why Pause comes
    // without an ad.
    Wait(31);
    Tap("Game/OnPauseClicked");
    EXPECT_THAT(Popups(), ElementsAre("Pause"));
}

TEST_F(Ads, ADragThatBeginsOnTheBannerAimsAndOnlyATapIsAClick) {
    StartPlaying({{"gameData", SavedGame({{3, 1}})}});
    Go("Game/OnShopClicked");
    Go("Shop/OnCloseClicked");
    WaitUntil([this] { return Shows("Banner/Ad"); });
    Wait(0.5);
    Vec2 press{0};
    // Kept in a variable because the loop refers into it; a temporary indexed in the loop header
    // could be gone before the first pass.
    const Json shown = Do("ui");
    for (const Json& object : shown["objects"]) {
        if (object["path"] != "Banner/Ad") continue;
        const Json& rect = object["rect"];
        // The rect is left, top, width and height, so this is the middle of the banner.
        press = {rect[0].get<float>() + rect[2].get<float>() / 2,
                 rect[1].get<float>() + rect[3].get<float>() / 2};
    }
    Events();
    Do(fmt::format("press {} {}", press.x, press.y));
    Do(fmt::format("move {} {}", press.x + 50, press.y - 5));
    Do(fmt::format("move {} {}", press.x + 100, press.y));
    Do(fmt::format("release {} {}", press.x + 100, press.y));
    Wait(0.1);
    EXPECT_THAT(Tracked(), Not(Contains("ADS_BANNER_CLICK")));
    // Stops the test if the cube is still waiting, since the last entry in cubes would then be a
    // different one.
    ASSERT_TRUE(State()["waiting"].is_null()) << "dropped";
    // A drag of 100 to the right puts the cube at 1.2, as one unit on screen is worth 0.012 in the
    // game.
    EXPECT_NEAR(State()["cubes"].back()["x"].get<float>(), 0.012f * 100, 1e-3f);

    Do(fmt::format("press {} {}", press.x, press.y));
    // Four units each way is under 6 in a straight line, which still passes for a tap.
    Do(fmt::format("move {} {}", press.x + 4, press.y + 4));
    Do(fmt::format("release {} {}", press.x + 4, press.y + 4));
    Wait(0.1);
    EXPECT_THAT(Tracked(), Contains("ADS_BANNER_CLICK"));
}

TEST_F(Ads, GameTimeStandsStillWhileAnOverlayOrAnAdIsUp) {
    PlayUntilAnAdIsDue();
    // Leaving puts the overlay up for an ad, which a return finds, and must not set time going under it.
    Do("background");
    Do("foreground");
    EXPECT_EQ(State()["overlay"], "LOADING...");
    EXPECT_EQ(State()["timeScale"], 0);
    SitThroughAd();
    ExpectGameRunning();

    // A pop-up that finishes closing under the overlay.
    Go("Game/OnShopClicked");
    // Tap rather than Go, so that the shop is still closing when the app is left.
    Tap("Shop/OnCloseClicked");
    Do("background");
    // An ad was shown moments ago, yet the overlay is back without another 31 s wait: a return to
    // the app is not held up as Pause is.
    Do("foreground");
    Wait(0.5);
    EXPECT_EQ(State()["overlay"], "LOADING...");
    EXPECT_EQ(State()["timeScale"], 0);
    SitThroughAd();
    ExpectGameRunning();

    // And under the ad.
    Do("pref PiggyBankProgress 1600");
    Wait(5);
    Go("Game/OnPiggyBankClicked");
    Buy("PiggyBank/OnBoughtPiggyBank");
    // The first return only re-arms what the purchase has disarmed.
    for (const char* step : {"background", "foreground", "background", "foreground"}) Do(step);
    WaitUntil([this] { return State()["sheet"] == "ad"; }, 1);
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["timeScale"], 0);
    // About 2.1 s after the ad came up its close button can be used; at 1 s it could not.
    Wait(1.1);
    Tap("Sheet/Close");
    ExpectGameRunning();
}

using Purchases = Ads;

// The alias gives these tests a suite name of their own on the same fixture. Half a minute at the
// sheet must not time out, since the player may still be deciding.
TEST_F(Purchases, TheGameStandsStillBehindTheSheetAndARefusalChangesNothing) {
    StartPlaying({});
    Tap("Game/OnBoughtRemoveAd");
    Wait(30);
    EXPECT_EQ(State()["overlay"], "LOADING");
    EXPECT_TRUE(Shows("RestorePanel/imgLoading"));
    Tap("Sheet/Cancel");
    Wait(0.1);
    EXPECT_EQ(State()["overlay"], "PURCHASE FAILED");
    EXPECT_FALSE(Shows("RestorePanel/imgLoading")) << "nothing is awaited";
    Wait(2);
    ExpectGameRunning();

    Do("network off");
    Tap("Game/OnBoughtRemoveAd");
    // With the network off the failure comes without a sheet to cancel.
    Wait(0.1);
    EXPECT_EQ(State()["overlay"], "PURCHASE FAILED");
    EXPECT_EQ(Pref("RemoveAds"), nullptr);
}

TEST_F(Purchases, LeavingTwiceBehindTheSheetCountsNoSessionAndLeavesTheGameStopped) {
    PlayUntilAnAdIsDue();
    Tap("Game/OnBoughtRemoveAd");
    for (int time = 0; time < 2; ++time) {
        Do("background");
        Do("foreground");
    }
    EXPECT_EQ(State()["timeScale"], 0);
    // Null rather than 0: the preference has never been written.
    EXPECT_EQ(Pref("session"), nullptr);
}

TEST_F(Purchases, AdRemovalThatIsGrantedLateIsNoLongerOnSale) {
    StartAtHome();
    Do("service store hold");
    Buy("Home/OnBoughtRemoveAd");
    ReloadScene();
    BackToHome();
    // Still on sale, because the held order has not been granted yet. The grant must then reach a
    // home screen that did not exist when the order was made.
    EXPECT_TRUE(Shows("Home/OnBoughtRemoveAd"));
    Do("service store ok");
    Wait(1);
    EXPECT_EQ(Pref("RemoveAds"), 1);
    EXPECT_FALSE(Shows("Home/OnBoughtRemoveAd"));
}

TEST_F(Purchases, APaidOrderIsGrantedOnceAfterATimeOutAReloadOrARestart) {
    const std::function<void()> mishaps[]{[this] { Wait(16); }, [this] { ReloadScene(); },
                                          [this] { StartAtHome(); }};
    // Carried through the loop, because starting without presets keeps the saved balance: 600,
    // 1200, then 1800.
    int coins = 0;
    for (const auto& mishap : mishaps) {
        StartAtHome();
        BackToHome();
        Go("Home/OnShopClicked");
        Do("service store hold");
        Buy("Shop/OnBoughtPack01");
        EXPECT_EQ(Coins(), coins);
        Events();

        mishap();
        Do("service store ok");
        Wait(3);
        EXPECT_EQ(Coins(), coins += 600);
        const Json reports = Events()["attribution"];
        const Json purchase{
            {"name", "af_purchase"},
            {"params", {{"af_currency", "USD"}, {"af_revenue", "1.49"}, {"af_quantity", "1"}}}};
        // Compares whole events, so a second report of the same purchase, or one with another
        // price, fails the test.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), purchase), 1);
    }
}

}  // namespace
