// The ad placements that no other test raises, each reached by touch and reported under its own name.

#include <fmt/format.h>

#include "game/game_manager.h"
#include "online/firebase_remote_config_mgr.h"
#include "support/screen_test.h"

using testing::Contains;

namespace {

class Placements : public ScreenTest {
protected:
    static constexpr const char* kRatedLongAgo = "5250398882427387904";

    // The placement must match in full: "freeHammer" needs the event
    // "ADS_REWARD_COMPLETE:freeHammer". Other tracked events may surround it.
    void ExpectVideo(std::string_view button, std::string_view placement) {
        Watch(button);
        EXPECT_THAT(Tracked(), Contains(fmt::format("ADS_REWARD_COMPLETE:{}", placement)));
        Wait(2);
    }

    /// Taps once the general cool-down is over.
    void ExpectInterstitial(std::string_view button, std::string_view placement) {
        Wait(31);
        Tap(button);
        SitThroughAd();
        EXPECT_THAT(Tracked(), Contains(fmt::format("ADS_INTERSTITIAL_COMPLETE:{}", placement)));
        Wait(1);
    }

    // Needs the DailyChallenge pop-up on screen, since its play button is what gets tapped.
    void PlayToday() { ExpectInterstitial("DailyChallenge/OnButtonPlayClicked", "daily_play"); }

    // Starts the warning directly, so no test has to fill the board. After the wait the game is
    // lost, and the caller finds either the continue offer or, if this game has already been
    // continued, the game over pop-up.
    void RunOutTheWarning() {
        GameManager::I().PlaySequenceWarning();
        Wait(5);
    }
};

TEST_F(Placements, OfTheEndlessGame) {
    // The saved game holds two cubes of index 7. Once play resumes they merge into the first 512,
    // which raises the Compliment pop-up that the test waits for.
    StartAtHome({{"stateRating", kRatedLongAgo},
                 {"rate", 1},
                 {"highestIndex", 10},
                 {"boosterHammer", 0},
                 {"highestScore", "99999"},
                 {"gameData", SavedGame({{7, 0}, {7, 0, 1.5f}})}});
    ExpectInterstitial("Home/OnLeaderboardClicked", "homeLeaderboard");
    Go("Leaderboard/OnCloseClicked");
    Go("Home/OnPlayClick");
    WaitFor("Compliment");
    EXPECT_THAT(Tracked(), Contains("first512"));
    ExpectInterstitial("Compliment/OnNoThanksClicked", "complimentNothanks");
    ExpectInterstitial("Game/OnLeaderboardClicked", "gameLeaderboard");
    Go("Leaderboard/OnCloseClicked");

    // With no hammers in stock the button leads to ShopHammer. After the free one is claimed and
    // the shop closed, BoosterHammer is open and has to be closed as well.
    Go("Game/OnButtonHammerClicked");
    ExpectVideo("ShopHammer/OnFreeBoosterClicked", "freeHammer");
    Go("ShopHammer/OnCloseClick");
    Go("BoosterHammer/OnCloseClicked");

    RunOutTheWarning();
    Go("Continue/OnNothanksClicked");
    ExpectInterstitial("GameOver/OnHomeClicked", "gameoverHome");
    BackToHome();
    // The saved game has ended by now, so Play offers StartFrom instead of resuming as it did
    // above.
    Go("Home/OnPlayClick");
    ExpectVideo("StartFrom/OnBoostFreeClicked", "startWithBoost");
}

TEST_F(Placements, OfTheDailyChallenge) {
    StartAtHome({{"highestIndex", 10}, {"DailyChallenge", R"({"InfoShowed":true})"}});
    Go("Home/OnDailyChallengeClicked");
    PlayToday();
    Go("Game/OnPauseClicked");
    ExpectInterstitial("Pause/OnRestartClicked", "restart_daily");
    RunOutTheWarning();
    ExpectVideo("ContinueDaily/OnVideoContinueClicked", "playOn_daily");
    // This game has used its continue, so the second loss skips ContinueDaily and goes straight to
    // GameOverDaily.
    RunOutTheWarning();
    ExpectVideo("GameOverDaily/OnFreeCoinClicked", "FreeCoinEnd_daily");
    ExpectInterstitial("GameOverDaily/OnHomeClicked", "gameoverHome_daily");

    // Leaving GameOverDaily by its home button returns to the DailyChallenge pop-up, so the next
    // round starts without a detour through Home.
    PlayToday();
    RunOutTheWarning();
    Go("ContinueDaily/OnNoThanksClicked");
    ExpectInterstitial("GameOverDaily/OnDailyChallengeClicked", "gameoverDaily_daily");

    PlayToday();
    // Reports a score of 5000 directly, which is enough to complete the challenge without playing
    // it.
    GameManager::I().ActiveData->OnScoreChanged(5000, true);
    WaitFor("Complete");
    ExpectVideo("Complete/OnClaimVideoClicked", "complete_x2");
    EXPECT_EQ(Coins(), 300);
}

TEST_F(Placements, TheAdBreakAndTheReturnToTheApp) {
    StartAtHome({{"stateRating", kRatedLongAgo}, {"gameData", SavedGame({{0, 0}})}});
    Wait(15);
    // No button raises this ad; coming back to the app does, so ExpectInterstitial cannot be used.
    Do("background");
    Do("foreground");
    SitThroughAd();
    EXPECT_THAT(Tracked(), Contains("ADS_INTERSTITIAL_COMPLETE:SplashAd"));

    // The break is forced past the switch that turns the other interstitials off.
    *FirebaseRemoteConfigMgr::adbreak = *FirebaseRemoteConfigMgr::disableNormalInterstitial = true;
    Go("Home/OnPlayClick");
    Wait(120);
    // The break comes up around a drop made after the long wait, and its overlay has to appear
    // within the limit of 2.
    Do("drop 0");
    WaitUntil([this] { return State()["overlay"] == "AD BREAK"; }, 2);
    SitThroughAd();
    EXPECT_THAT(Tracked(), Contains("ADS_INTERSTITIAL_COMPLETE:Adbreak"));
    // Game time must run at normal speed again after the break, or the game would stay slowed or
    // frozen.
    EXPECT_EQ(State()["timeScale"], 1);
}

}  // namespace
