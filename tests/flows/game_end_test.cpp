/*
 * Follows a game to its end and around it: the paid or free continue, the record and its reward,
 * the pop-ups that big merges bring, and the pause menu. Tests start from a prepared saved game,
 * often one already lost, so the pop-up in question comes without real play. Preferences carry
 * over from one start to the next within a test, which lets a restart stand for quitting the app.
 * The three suite names share one fixture and only group the tests.
 */
#include "support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using GameEnd = ScreenTest;
using Records = ScreenTest;
using Pause = ScreenTest;

TEST_F(GameEnd, ContinuesCostMoreEachTimeAndTheDearestHasNoVideo) {
    // Pairs the continues already taken with the next price. It stays at 1000 from the third on,
    // as the case of nine shows. The player owns exactly the price, so a correct charge leaves 0.
    for (const auto& [taken, price] : {std::pair{0, 100}, {1, 200}, {2, 500}, {3, 1000}, {9, 1000}}) {
        StartAtHome({{"gameData", LostGame(500, taken)}, {"diamond", price}});
        BackToHome();
        Go("Home/OnPlayClick");
        WaitFor("Continue");
        EXPECT_EQ(TextOf(price < 1000 ? "Continue/RevivePrice1" : "Continue/RevivePrice2"),
                  std::to_string(price));
        EXPECT_EQ(Shows("Continue/OnVideoContinueClicked"), price < 1000);

        Tap("Continue/OnCoinContinueClicked");
        // The second tap comes while the first is being carried out; it must hit a covered button,
        // or the player could pay twice.
        EXPECT_THAT(Refused("tap Continue/OnCoinContinueClicked"), HasSubstr("covered"));
        EXPECT_THAT(Tracked(), Contains("continueWithCoin:" + std::to_string(price)));
        Wait(2);
        EXPECT_EQ(Coins(), 0);
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(State()["finished"], false);
        EXPECT_EQ(State()["cubes"].size(), 5u);
    }
}

TEST_F(GameEnd, TooFewCoinsLeadToTheShopAndAVideoContinuesForFree) {
    // One coin short of the first price of 100.
    StartPlaying({{"gameData", LostGame(500)}, {"diamond", 99}});
    WaitFor("Continue");
    Go("Continue/OnCoinContinueClicked");
    EXPECT_THAT(Popups(), ElementsAre("Continue", "Shop"));
    Go("Shop/OnCloseClicked");

    Watch("Continue/OnVideoContinueClicked");
    Wait(1);
    EXPECT_THAT(Tracked(), Contains("ADS_REWARD_COMPLETE:playOn"));
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(State()["finished"], false);
    // The game must run at normal speed again once the continue pop-up has gone.
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(GameEnd, ARecordIsRewardedStoredAndFollowedByANewGame) {
    StartPlaying({{"gameData", LostGame(12480)}, {"highestScore", "9000"}});
    WaitFor("Continue");
    EXPECT_EQ(TextOf("Continue/Score"), "12480");
    EXPECT_EQ(TextOf("Continue/Best"), "9000");
    Go("Continue/OnNothanksClicked");
    // This screen shortens the score that the continue screen shows in full.
    EXPECT_EQ(TextOf("EndWithHighScore/Score"), "12K");

    Watch("EndWithHighScore/OnClaimTripleClicked");
    WaitFor("GameOver");
    Wait(1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Pref("highestScore"), "12480");
    EXPECT_EQ(TextOf("GameOver/Best"), "12K");

    Watch("GameOver/OnFreeCoinClickde");
    EXPECT_EQ(Coins(), 250);
    Tap("GameOver/OnPreviewPointerDown");
    Go("GameOver/OnRestartClicked");
    EXPECT_THAT(Popups(), ElementsAre("StartFrom"));
    EXPECT_EQ(State()["score"], 0);
}

TEST_F(GameEnd, EqualsTheBestIsNoRecordAndQuittingAtTheOfferKeepsOne) {
    StartPlaying({{"gameData", LostGame(700)}});
    WaitFor("Continue");
    // Starting again while the continue offer is open stands for quitting there. The 700 must
    // already be stored as the best.
    StartAtHome({{"gameData", LostGame(700)}});
    EXPECT_EQ(Pref("highestScore"), "700");

    BackToHome();
    Go("Home/OnPlayClick");
    WaitFor("Continue");
    Go("Continue/OnNothanksClicked");
    // The same lost game now only equals the best, so the record screen is skipped and GameOver
    // comes directly.
    EXPECT_THAT(Popups(), ElementsAre("GameOver"));
    Go("GameOver/OnHomeClicked");
    EXPECT_EQ(Popups().front(), "Home");
}

TEST_F(Records, NeverOpenBeneathAPopupThatThePlayerOpensInTheSameFrame) {
    constexpr int kFramesAroundTheMerge = 30;
    bool hasMetTheRecord = false;
    // Replays the same merge, opening the shop one frame later each time, until the record's
    // pop-up is there before the tap. Some round therefore taps right around the frame in which
    // both want to open, and just one may.
    for (int frames = 0; frames < kFramesAroundTheMerge; ++frames) {
        StartAtHome({{"gameData", SavedGame({{10, -0.48f}, {10, 0.48f}}, 100, 10)}});
        BackToHome();
        Go("Home/OnPlayClick");
        Wait(frames * Time::kFrameSeconds);
        hasMetTheRecord = !Popups().empty();
        if (hasMetTheRecord) break;
        Tap("Game/OnShopClicked");
        EXPECT_EQ(Popups().size(), 1u) << "after " << frames << " frames";
    }
    // Without this, a merge later than all the rounds would let the test pass without having met
    // the record.
    EXPECT_TRUE(hasMetTheRecord);
}

TEST_F(Records, ABigCubeAsksForARatingOnceADayAndPaysACompliment) {
    // Two cubes of index 9 make a 2048. No rate preference is set, so the rating comes before the
    // compliment.
    StartPlaying({{"gameData", SavedGame({{9, 0}, {9, 0, 1.5f}}, 100, 9)}});
    WaitFor("Rating");
    Go("Rating/OnRateClicked");
    EXPECT_THAT(Events()["urls"], ElementsAre("https://store.example/apps/com.plinthar.game"));
    EXPECT_THAT(TextOf("Compliment/ComplimentText"), StartsWith("You made 2048!\n"));
    Go("Compliment/OnNoThanksClicked");
    // Gives the label time to count up to the 15 coins.
    Wait(2);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("Game/CoinValue"), "15");
    EXPECT_EQ(Pref("rate"), 1);
}

TEST_F(Records, ReachingTheRemovalIndexClearsTheSmallestNumber) {
    StartPlaying({{"gameData", SavedGame({{0, -2}, {12, 0}, {12, 0, 1.5f}}, 100, 12)}, {"rate", 1}});
    WaitFor("Compliment");
    Watch("Compliment/OnMutipleClicked");
    WaitFor("Terminate");
    EXPECT_EQ(Coins(), 120);
    Go("Terminate/OnContinueClick");
    ASSERT_EQ(State()["cubes"].size(), 1u);
    EXPECT_EQ(State()["cubes"][0]["index"], 13);
    // Index 0 has been cleared from the board, and the waiting cube is of the next number up.
    EXPECT_EQ(State()["waiting"]["index"], 1);
}

TEST_F(Pause, SwitchesSoundMailsUsAndLeavesTheGameSaved) {
    StartPlaying({{"gameData", SavedGame({{3, 1}}, 640)}});
    Go("Game/OnPauseClicked");
    Tap("Pause/OnSoundClicked");
    EXPECT_EQ(Pref("sound"), 0);
    // Empties the events gathered so far, so that sounds played before the switch went off do not
    // count against the silent tap below.
    Events();

    Tap("Pause/MailUsClicked");
    // Kept in a variable because reading the events empties them, and both the sounds and the
    // links are checked.
    const Json events = Events();
    EXPECT_THAT(events["sounds"], IsEmpty());
    EXPECT_THAT(
        events["urls"][0].get<std::string>(),
        testing::AllOf(StartsWith("mailto:support@plinthar.example?subject=Plinthar%20-%20Feedback&body="
                                  "%0A%0A%0A%0A%0AApp%20name%3A%20Plinthar%0A"),
                       testing::EndsWith("%0AAds%20Status%3A%20Enable")));

    Go("Pause/OnHomeClicked");
    BackToHome();
    Go("Home/OnPlayClick");
    Wait(1);
    // The score comes back from the game saved on leaving.
    EXPECT_EQ(TextOf("Game/Score"), "640");
    Go("Game/OnPauseClicked");
    Go("Pause/OnRestartClicked");
    // Restarting gives up the running game: its score is stored as the best and the saved game is
    // removed.
    EXPECT_EQ(Pref("highestScore"), "640");
    EXPECT_EQ(Pref("gameData"), nullptr);
}

}  // namespace
