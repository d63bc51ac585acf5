/*
 * Checks the rules of play on the game's own objects: merges, the warning, saves, the daily game
 * and time stamps. Most cases write a save with Saved, enter it through Begin and then move and
 * shoot the waiting cube directly. Time advances only where a case waits, so the waits decide
 * which stage of a merge or warning is looked at. A later start without new preferences goes on
 * from what the earlier one stored, and several cases depend on that.
 */
#include "engine/core/random.h"
#include "engine/render/visual.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/data/time_from_event_helper.h"
#include "game/game_manager.h"
#include "support/flow_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const DateTime kMonday(2025, 3, 3);

/// The rules of play, worked without the screens that lie over them.
class Rules : public FlowTest {
protected:
    struct Cube {
        float x;
        int row;
        int index;
    };

    static GameManager& Game() { return GameManager::I(); }

    // Rows become heights here: row 0 lies at 0.48 and row 7 at 0.48 + 0.96 * 7 = 7.2. An index i
    // stands for the value 2 to the power i + 1, so 0 is a 2 and 11 is a 4096.
    static std::string Saved(const std::vector<Cube>& cubes, int waiting = 0) {
        SavedGame game;
        game.score = 100;
        game.currentNumIndex = waiting;
        game.highestIndex = 12;
        game.ObstacleTurnCount = -1;
        for (const auto& [x, row, index] : cubes) {
            game.blocks.push_back({{x, 0.48f + 0.96f * static_cast<float>(row), 0}, Vec3(0), index});
        }
        return game.ToJson().dump();
    }
    /// Eight cubes high, which reaches into the danger zone.
    static std::string Tower() {
        // The indices fall from 8 to 1 on the way up, so no two neighbours are equal and the tower
        // cannot shrink by merging.
        std::vector<Cube> tower;
        for (int row = 0; row < 8; ++row) tower.push_back({-2, row, 8 - row});
        return Saved(tower);
    }

    void Begin(const std::string& saved) {
        StartAtHome({{"gameData", saved}});
        Play<GameActiveData_Normal>();
    }
    // Reading the events at the end throws away those of the start, so that a case sees only what
    // its own steps caused.
    template <class Mode, class... Args>
    void Play(Args... arguments) {
        Game().Play(std::make_unique<Mode>(arguments...));
        ClosePopups();
        Events();
    }
    static void ClosePopups() {
        StateManager::I().ExitPopUpAll(false);
        Game().DisableTouch = false;
    }
    // Needs a waiting cube. The default second gives the next one time to appear before another
    // call.
    void Drop(float x, double thenWait = 1) {
        Game().WaitingBlock()->GetObject().SetWorldPosition(Game().InitPos + Vec3(x, 0, 0));
        Game().Shoot();
        Wait(thenWait);
    }
    void DropIntoAMerge(float x) {
        // The waiting cube is not among the blocks. The count falls below this number only while
        // the merging cubes are off the list and their result is not yet on it, so the function
        // returns in the middle of the merge.
        const std::size_t before = Game().Blocks().size();
        Drop(x, 0);
        WaitUntil([&] { return Game().Blocks().size() < before; });
    }
    static std::vector<int> Board() {
        std::vector<int> indices;
        for (const Block* block : Game().Blocks()) indices.push_back(block->Index());
        return indices;
    }
};

TEST_F(Rules, ADropSetsOffAChainUpwardAndSideways) {
    // The dropped 0 meets the 0 on top and makes a 1, that joins the 1 below into a 2, and that
    // joins the 2 beside it into a 3. The 7 has no partner and stays.
    Begin(Saved({{0, 0, 1}, {0, 1, 0}, {0.98f, 0, 2}, {0.98f, 1, 7}}));
    Drop(-0.1f, 4);
    EXPECT_THAT(Board(), UnorderedElementsAre(3, 7));
    EXPECT_EQ(State()["score"], 100 + 4 + 8 + 16);
    const Json events = Events();
    EXPECT_EQ(events["sounds"], Json({"se_blockdown", "combo00", "put", "combo01", "combo02"}));
    EXPECT_EQ(events["haptics"], Json({"light", "medium", "medium", "medium"}));
}

TEST_F(Rules, RandomPlayStaysSoundAndRepeatsWithItsSeed) {
    const auto play = [&] {
        Begin("");
        // The aim has its own generator with a fixed seed, so both rounds aim alike and
        // differences could come only from the game.
        Random aim(7);
        for (int drop = 0; drop < 50 && !Game().IsDanger(); ++drop) {
            Drop(aim.Between(-2, 2));
            for (int second = 0; second < 4; ++second, Wait(1)) ClosePopups();
            for (const Block* block : Game().Blocks()) {
                const Vec3 at = block->GetObject().WorldPosition();
                EXPECT_TRUE(std::abs(at.x) < 2.06f && at.y > 0.46f) << "left the well at drop " << drop;
                for (const Block* other : Game().Blocks()) {
                    if (other == block) continue;
                    // Equal cubes must be further apart than others, because equal ones that come
                    // this close should have merged.
                    EXPECT_GT(glm::distance(at, other->GetObject().WorldPosition()),
                              other->Index() == block->Index() ? 0.98f : 0.94f)
                        << drop;
                }
            }
        }
        Wait(3);
        for (const Block* block : Game().Blocks())
            EXPECT_TRUE(block->GetObject().Get<physics::Body>()->IsStill());
        return State()["cubes"];
    };
    // The very first start also draws a name for the player.
    StartAtHome();
    const Json first = play();
    EXPECT_GT(first.size(), 5u);
    // Compares every number exactly, without a tolerance, so the physics must repeat to the last
    // digit.
    EXPECT_EQ(play(), first);
}

TEST_F(Rules, AGameClosedDuringAMergeFinishesItAtTheNextStart) {
    Begin(Saved({{1, 0, 3}, {-2, 0, 5}}, 3));
    DropIntoAMerge(1);
    Wait(0.15);
    StartAtHome();
    Play<GameActiveData_Normal>();
    // The save made during the merge holds both 3s again and not a half-finished result.
    EXPECT_THAT(Board(), ElementsAre(5, 3, 3));
    Wait(1);
    EXPECT_THAT(Board(), ElementsAre(5, 4));
    // The merge into a 4 is worth 32 and counts once: 100 + 32 = 132.
    EXPECT_EQ(Game().Score(), 132);
}

TEST_F(Rules, NothingPendingReachesTheNextGame) {
    const std::function<void()> nextGames[] = {
        [&] { Play<GameActiveData_DailyChallenge>(kMonday); },
        [&] {
            Game().Restart();
            ClosePopups();
        },
    };
    for (const auto& beginNext : nextGames) {
        // Leaves three things pending at once: a merge, the removal of both 1s and the warning.
        Begin(Saved({{0, 0, 11}, {2, 0, 1}, {-2, 0, 1}}, 11));
        DropIntoAMerge(0);
        Game().TerminateBlockWithIndex(1);
        Game().PlaySequenceWarning();
        beginNext();
        // Longer than the four seconds of the warning, so anything left over would have struck by
        // now.
        Wait(6);
        EXPECT_THAT(Board(), IsEmpty());
        EXPECT_EQ(Scenes::FindAll<Block>().size(), 1u);
        EXPECT_EQ(Game().Score(), 0);
        // The save had 12 here, so a 6 shows that the new game has set its own start value.
        EXPECT_EQ(Game().HighestIndex(), 6);
        EXPECT_FALSE(Game().IsFinish);
    }
}

TEST_F(Rules, AMergeCutShortByARestartStillEarnsItsExperience) {
    Begin(Saved({{1, 0, 3}}, 3));
    // Returns before the merge has finished, so the restart really does interrupt it.
    DropIntoAMerge(1);
    Game().Restart();
    EXPECT_EQ(Pref("mergeCount"), 1);
}

TEST_F(Rules, TheWarningEndsTheGameAndAContinueClearsTheTop) {
    Begin(Tower());
    // The warning lasts about four seconds: the game still runs after 3.9 and is over after 4.05.
    Wait(3.9);
    EXPECT_TRUE(Game().IsDanger() && !Game().IsFinish);
    EXPECT_EQ(Events()["sounds"].size(), 8u);
    Wait(0.15);
    ASSERT_TRUE(Game().IsFinish);
    EXPECT_EQ(Pref("gameData"), nullptr);
    EXPECT_EQ(Pref("gamesCount"), 1);

    // Going to the background stores the record. The end screen must still treat the score as a
    // new one afterwards.
    Do("background");
    EXPECT_EQ(Pref("highestScore"), "100");
    Do("foreground");
    EXPECT_TRUE(Game().ActiveData->CheckShowEndWithHighScore());

    ClosePopups();
    Game().OnContinue();
    Wait(0.02);
    EXPECT_FALSE(Game().IsDanger());
    // The three topmost of the eight cubes, 3, 2 and 1, are gone.
    EXPECT_THAT(Board(), ElementsAre(8, 7, 6, 5, 4));
}

TEST_F(Rules, TakingAwayASupportCallsOffTheWarning) {
    Begin(Tower());
    Wait(2);
    // The first block is the bottom one, as the tower is saved from the ground up. Without it the
    // rest sinks by one row, out of the danger zone.
    Game().TerminateBlock(*Game().Blocks().front());
    Wait(4);
    EXPECT_FALSE(Game().IsDanger() || Game().IsFinish);
    EXPECT_EQ(Game().SpriteWarning->GetColor().a, 0);
}

TEST_F(Rules, ARestoredRecordMovesTheRangeAndClearsWhatIsBelowIt) {
    // The save claims 12 as its highest index but holds a 16, and the cube wins. The lower limit
    // becomes 4, so the 3 goes, the 4 just stays, and the waiting 0 has to be replaced.
    Begin(Saved({{-2, 0, 16}, {0, 0, 3}, {2, 0, 4}}));
    EXPECT_EQ(BlockIndexController::I().BotLimit, 4);
    EXPECT_THAT(Board(), ElementsAre(16, 4));
    EXPECT_GE(Game().WaitingBlock()->Index(), 4);
    EXPECT_EQ(Pref("highestIndex"), 16);
}

TEST_F(Rules, AnImpossibleSaveStartsANewGame) {
    StartAtHome();
    // Each save breaks one thing: an index, a place, the waiting cube, the number of cubes, a
    // number too big for a float or a double, or the JSON itself. Several carry a score, so a 0
    // means that nothing was taken over.
    for (const std::string& saved :
         {Saved({{0, 0, -1}}), Saved({{0, 0, 1001}}), Saved({{40, 0, 1}}), Saved({}, -2),
          Saved(std::vector<Cube>(500, {0, 0, 1})), std::string(R"({"score":5,"blocks":[{"posY":1e300}]})"),
          std::string(R"({"score":1e999})"), std::string("[1]"), std::string("{")}) {
        GameData::SaveGame(saved);
        Play<GameActiveData_Normal>();
        EXPECT_EQ(Game().Score(), 0) << saved.substr(0, 200);
    }
}

TEST_F(Rules, TheDailyGameBringsObstaclesAndEndsAtItsGoalWithoutTouchingTheEndlessOne) {
    const std::string endless = Saved({{0, 0, 3}});
    StartAtHome({{"gameData", endless}});
    Play<GameActiveData_DailyChallenge>(kMonday);
    std::vector<int> obstacleDrops;
    for (int drop = 1; drop <= 11; ++drop) {
        Drop(static_cast<float>(drop % 4 - 2));
        // Notes the drop after which the number of obstacles grew: first the third, then the
        // eleventh, eight drops later.
        if (Game().Obstacles().size() > obstacleDrops.size()) obstacleDrops.push_back(drop);
    }
    EXPECT_THAT(obstacleDrops, ElementsAre(3, 11));

    Game().Restart();
    for (int drop = 0; drop < 2; ++drop) {
        // Two cubes of index 10 merge into an 11, which is the 4096 stored as the day's progress
        // below.
        Game().WaitingBlock()->SetIndex(10);
        Drop(2);
    }
    EXPECT_TRUE(Game().IsFinish);
    EXPECT_EQ(State()["shield"], true);
    StartAtHome();
    EXPECT_EQ(GameData::DailyChallenge().GetProgress(kMonday), 4096);
    EXPECT_EQ(GameData::DailyChallenge().GetProgressMonth(kMonday), 1);
    EXPECT_EQ(Pref("gameData"), endless);
    // Neither value can be hidden by the other unless one is negative, so a sum of 0 stands for
    // both being untouched.
    EXPECT_EQ(GameData::HighestNumberIndex() + GameData::GetHighestScore(), 0);
}

TEST_F(Rules, DailyDataSurvivesDatesThatAreNone) {
    // The negative start, the date of 9e30, which no 64-bit integer holds, and the bare 7 must be
    // passed over without losing the valid entry between them.
    Start({{"DailyChallenge", R"({"StartDate":-5,"Progress":[{"Date":9e30,"Progress":1},7,)"
                              R"({"Date":6.38765568e17,"Progress":4000}]})"}});
    EXPECT_EQ(GameData::DailyChallenge().StartDate(), DateTime());
    EXPECT_TRUE(GameData::DailyChallenge().IsProgressComplete(kMonday));
    GameData::ClearSave();
    EXPECT_EQ(Pref("DailyChallenge"), R"({"InfoShowed":false,"StartDate":638763840000000000})");
}

TEST_F(Rules, StampsCountHoursAndCalendarDays) {
    using namespace TimeFromEventHelper;
    SetNow(2024, 12, 30, 23);
    Start({{"word", "soon"}, {"far", "9223372036854775807"}});
    // Text that is no number, the largest 64-bit number and a missing entry all count as an event
    // that never happened, so both conditions are met.
    for (const char* absent : {"word", "far", "missing"}) {
        EXPECT_TRUE(MeetConditionToExecuteNextEvent(absent, 6) && MeetConditionToExecuteNextEvent(absent))
            << absent;
    }
    OnEventExecute("stamp");
    // Whether six hours have passed, whether it is a later day, and whether a day was skipped.
    const auto answers = [] {
        bool skipped = false;
        // Has to run before the array is built, since the callback sets skipped during this call.
        const bool later = MeetConditionToExecuteNextEvent("stamp", [&] { skipped = true; });
        return std::array{MeetConditionToExecuteNextEvent("stamp", 6), later, skipped};
    };
    // The clock now stands before the stamp, which must not count as time passed.
    SetNow(2024, 12, 29);
    EXPECT_THAT(answers(), ElementsAre(false, false, false));
    // Only one hour after 23:00, yet already the next calendar day. At 5:00 the six hours are full
    // as well.
    SetNow(2024, 12, 31, 0);
    EXPECT_THAT(answers(), ElementsAre(false, true, false));
    SetNow(2024, 12, 31, 5);
    EXPECT_THAT(answers(), ElementsAre(true, true, false));
    SetNow(2025, 1, 1);
    EXPECT_THAT(answers(), ElementsAre(true, true, true));
}

}  // namespace
