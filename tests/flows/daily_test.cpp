/*
 * Takes the daily challenge from the home tile through calendar, game, continue and completion,
 * with the clock and the time zone set by the test. Unlocked builds the saved data that a session
 * starts from, and the Open helpers start that session and go to the wanted screen. Grid reads the
 * calendar back from the objects on screen, and LoseByStacking plays until a pop-up ends the run.
 * Clock and zone must be set before the game is started with them.
 */
#include <fmt/format.h>

#include "engine/render/text/label.h"
#include "game/game_manager.h"
#include "support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class Daily : public ScreenTest {
protected:
    /// The challenge's data from that month on, with the how-to seen and these days completed.
    static Presets Unlocked(DateTime start, const std::vector<DateTime>& completed = {}) {
        Json data{{"InfoShowed", true}, {"StartDate", start.Ticks()}, {"Progress", Json::array()}};
        // A progress of 5000 lies above the goals of 4200 and 4800 that these tests read.
        for (const DateTime day : completed)
            data["Progress"].push_back({{"Date", day.Ticks()}, {"Progress", 5000}});
        return {{"highestIndex", 10}, {"DailyChallenge", data.dump()}};
    }

    void OpenFromHome(const Presets& presets, std::string_view button) {
        StartAtHome(presets);
        BackToHome();
        Go(button);
    }
    void OpenCalendar(const Presets& presets) { OpenFromHome(presets, "Home/OnDailyChallengeClicked"); }

    /// The column of the month's first day, Monday being 0; the number of days; and the selected one.
    std::tuple<int, int, std::string> Grid() {
        // Counts up until an index is not shown, so days ends as the length of the month.
        int days = 0;
        while (Shows(fmt::format("DailyChallenge/DateText[{}]", days))) ++days;
        const float x = ObjectAt("DailyChallenge/DateText").WorldPosition().x;
        // The marker is a child of the selected day, so the parent's first label holds that day's
        // number.
        const Object& selected = *ObjectAt("DailyChallenge/SelectObject").Parent();
        // Columns are 90 apart with Thursday in the middle: Monday at -270 gives -3 + 3 = 0 and
        // Sunday at 270 gives 6.
        return {std::lround(x / 90) + 3, days, selected.FindAllBelow<render::Label>().front()->Text()};
    }

    void LoseByStacking() {
        while (Popups().empty()) {
            // Drops only when a cube is waiting and the game is not over; otherwise it just waits
            // another 0.4 s.
            if (!State()["waiting"].is_null() && State()["finished"] == false)
                Do(fmt::format("drop {}", ++_drops % 2 * 4 - 2));
            Wait(0.4);
        }
        Settle();
    }

private:
    // Alternates the drops between 2 and -2, starting at 2, and carries on across calls within a
    // test.
    int _drops = 0;
};

TEST_F(Daily, TheCalendarFollowsTheLocalDate) {
    const struct {
        const char* zone;
        int year, month, day, utcHour;
        const char* heading;
        std::tuple<int, int, std::string> grid;
    } cases[]{
        {"UTC", 2024, 2, 29, 10, "February 2024", {3, 29, "29"}},
        {"UTC", 2024, 12, 31, 10, "December 2024", {6, 31, "31"}},
        {"Asia/Tokyo", 2024, 12, 31, 20, "January 2025", {2, 31, "1"}},
        {"America/Los_Angeles", 2025, 10, 1, 3, "September 2025", {0, 30, "30"}},
        {"UTC", 2019, 6, 9, 10, "June 2019", {5, 30, "9"}},  // Before the first month.
    };
    for (const auto& each : cases) {
        // The running game is ended first, so the next one starts under the new zone and date.
        Quit();
        SetTimeZone(each.zone);
        SetNow(each.year, each.month, each.day, each.utcHour);
        OpenCalendar(Unlocked({2024, 2, 1}));
        EXPECT_EQ(TextOf("DailyChallenge/TextCurrent"), each.heading);
        EXPECT_EQ(Grid(), each.grid) << each.heading;
        EXPECT_FALSE(Shows("DailyChallenge/NextObject"));
        // The arrow back is there only after the first month, February 2024, so neither that month
        // nor June 2019 has one.
        EXPECT_EQ(Shows("DailyChallenge/PreviousObject"),
                  DateTime(each.year, each.month, 1) > DateTime(2024, 2, 1));
    }
}

TEST_F(Daily, AnOpenCalendarTurnsToTheNewDayAtMidnight) {
    SetNow(2025, 3, 31, 23);
    Presets presets = Unlocked({2025, 3, 1});
    // Without ads no interstitial can come between the calendar and the game.
    presets.emplace("RemoveAds", 1);
    OpenCalendar(presets);
    // Leaps to ten seconds before midnight, so that the new day arrives in the frames that follow,
    // with the calendar open.
    Do("clock 3590");
    Wait(15);
    EXPECT_EQ(TextOf("DailyChallenge/TextCurrent"), "April 2025");
    EXPECT_EQ(std::get<2>(Grid()), "1");
    Go("DailyChallenge/OnButtonPlayClicked");
    EXPECT_THAT(Popups(), IsEmpty());
    // A Tuesday's goal.
    EXPECT_EQ(TextOf("Game/DailyChallengeGoalText"), "Reach 4200 points");
}

TEST_F(Daily, TheHomeTileTurnsToTheNewDayAtMidnight) {
    SetNow(2025, 3, 31, 23);
    StartAtHome(Unlocked({2025, 3, 1}, {{2025, 3, 31}}));
    BackToHome();
    ASSERT_TRUE(Shows("Home/DailyCompleteGo"));
    Do("clock 3590");
    Wait(15);
    EXPECT_FALSE(Shows("Home/DailyCompleteGo"));
    ASSERT_TRUE(Shows("Home/DailyInProgressGo"));
    EXPECT_EQ(TextOf("Home/DailyTodayText"), "April 1");
}

TEST_F(Daily, APastDayCostsAVideoAndACompletedOneAsksFirst) {
    SetNow(2025, 3, 30);
    OpenCalendar(Unlocked({2025, 2, 1}, {{2025, 2, 28}}));
    // The index counts from 0, so 30 is the 31st, which is tomorrow.
    Refused("tap DailyChallenge/OnButtonClicked[30]");
    Tap("DailyChallenge/OnButtonPreviousClicked");
    // 1 February 2025 was a Saturday, column 5. The last day is selected although it is completed,
    // which is why playing it asks first.
    EXPECT_EQ(Grid(), std::tuple(5, 28, "28"));
    EXPECT_EQ(TextOf("DailyChallenge/ProgressText"), "1/28");

    Go("DailyChallenge/OnButtonPlayClicked");
    Go("DailyConfirm/OnNoClicked");
    EXPECT_EQ(Top(), "DailyChallenge");
    Go("DailyChallenge/OnButtonPlayClicked");
    Tap("DailyConfirm/OnYesClicked");
    // Long enough for the video to run to its end and the game to open.
    Wait(7);
    EXPECT_THAT(Tracked(), Contains("ADS_REWARD_COMPLETE:daily_play"));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("Game/DailyChallengeGoalText"), "Reach 4800 points");
}

TEST_F(Daily, AFirstVisitShowsTheHowToAndALostGameLeavesTheEndlessOneAlone) {
    const std::string endless = SavedGame({{3, 1}});
    // No challenge data is saved, so the how-to opens by itself. The 200 diamonds pay for one
    // continue.
    OpenCalendar({{"highestIndex", 10}, {"gameData", endless}, {"diamond", 200}, {"RemoveAds", 1}});
    WaitFor("DailyChallengeInfo");
    while (Shows("DailyChallengeInfo/OnButtonNextClicked")) Tap("DailyChallengeInfo/OnButtonNextClicked");
    Go("DailyChallengeInfo/OnButtonOKClicked");
    Go("DailyChallenge/OnButtonPlayClicked");
    EXPECT_EQ(TextOf("Game/NextObstacleText"), "Obstacle in 3");

    LoseByStacking();
    EXPECT_THAT(TextOf("ContinueDaily/Score"), EndsWith("<size=70%><color=#9C9C9C>/4800"));
    Go("ContinueDaily/OnCoinContinueClicked");
    Wait(1);
    LoseByStacking();
    // After one continue a second loss goes straight to the end, with no other offer.
    EXPECT_THAT(Popups(), ElementsAre("GameOverDaily"));
    Go("GameOverDaily/OnDailyChallengeClicked");
    EXPECT_EQ(Top(), "DailyChallenge");
    EXPECT_TRUE(Shows("DailyChallenge/FillObject"));

    // The saved endless game must be the same text as before, and no record may be written from a
    // daily score.
    EXPECT_EQ(Pref("gameData"), endless);
    EXPECT_EQ(Pref("highestScore"), nullptr);
    EXPECT_EQ(Pref("highestIndex"), 10);
}

TEST_F(Daily, AContinueThatIsPaidForAndLostByQuittingIsPaidBack) {
    // One quit comes before the game has gone on and one after it.
    for (const double seconds : {0.1, 2.0}) {
        OpenCalendar({{"highestIndex", 10}, {"diamond", 200}, {"DailyChallenge", R"({"InfoShowed":true})"}});
        Go("DailyChallenge/OnButtonPlayClicked");
        LoseByStacking();
        Tap("ContinueDaily/OnCoinContinueClicked");
        Wait(seconds);
        StartAtHome();
        // Once the game has gone on, the continue has been had.
        EXPECT_EQ(Pref("diamond"), seconds < 0.8 ? 200 : 0) << "quit " << seconds << " s after paying";
        EXPECT_EQ(Pref("UnusedContinue"), nullptr);
    }
}

TEST_F(Daily, ReachingTheGoalShieldsTheScreenPaysAndCompletesTheDay) {
    OpenCalendar(Unlocked({2025, 3, 1}));
    Go("DailyChallenge/OnButtonPlayClicked");
    // Sets the score directly instead of playing up to it. Pause must be refused at once, before
    // the Complete pop-up is there.
    GameManager::I().ActiveData->OnScoreChanged(4800, true);
    Refused("tap Game/OnPauseClicked");
    WaitFor("Complete");
    Tap("Complete/OnClaimClicked");
    // A second tap finds the button already closed to it, so the reward is paid once.
    Refused("tap Complete/OnClaimClicked");
    Wait(2);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Shows("Home/DailyCompleteGo"));
}

TEST_F(Daily, AYearArrowShowsExactlyWhenThatYearHasAMonth) {
    std::vector<DateTime> april;
    for (int day = 1; day <= 30; ++day) april.emplace_back(2024, 4, day);
    SetNow(2025, 2, 10);
    OpenFromHome(Unlocked({2024, 3, 1}, april), "Home/OnTrophyClicked");
    EXPECT_FALSE(Shows("Trophy/NextObject"));
    // Index 1 is February, the current month, with none of its 28 days done.
    EXPECT_EQ(TextOf("Trophy/ProgressText[1]"), "0/28");

    Tap("Trophy/OnButtonPreviousClicked");
    EXPECT_EQ(TextOf("Trophy/YearText"), "2024");
    // The first month listed is March, where the challenge began, and not January.
    EXPECT_EQ(TextOf("Trophy/NameText"), "March");
    // April is the completed month, with its 30 days on record.
    EXPECT_TRUE(Shows("Trophy/CompleteObject"));
    EXPECT_FALSE(Shows("Trophy/PreviousObject"));
    Tap("Trophy/OnButtonNextClicked");
    EXPECT_EQ(TextOf("Trophy/YearText"), "2025");
}

}  // namespace
