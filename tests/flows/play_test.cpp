/*
 * Drives the game by text commands and reads back what a player would see. The first two cases go
 * through the fixture's own commands, the last through a separate program that is started twice on
 * one data folder. Each case sends input, lets time pass, and only then compares the state.
 */
#include "support/child_process.h"
#include "support/screen_test.h"

namespace {

/// The game as a finger plays it.
using Play = ScreenTest;

TEST_F(Play, ADragAimsFromThePressAndOnlyItsReleaseDrops) {
    StartPlaying({});
    Wait(0.5);
    Do("release 360 700");
    Do("press 200 700");
    Do("move 300 650");
    EXPECT_EQ(State()["waiting"]["x"], 1.2);
    // A move of 100 pixels gave 1.2, so 300 pixels would give 3.6, but the cube stops at 2.
    Do("move 500 650");
    EXPECT_EQ(State()["waiting"]["x"], 2);
    EXPECT_EQ(State()["cubes"].size(), 0u);

    Do("release 500 650");
    EXPECT_EQ(State()["waiting"], nullptr);
    // No cube waits at this moment, so this drop must do nothing; the single cube counted below
    // proves it.
    Do("drop -2");
    Wait(1);
    const Json cubes = State()["cubes"];
    ASSERT_EQ(cubes.size(), 1u);
    EXPECT_EQ(cubes[0]["y"], 0.48);
    EXPECT_EQ(cubes[0]["screen"], Json({554, 1058}));
}

TEST_F(Play, AMergeShowsInTheScore) {
    StartPlaying({{"gameData", SavedGame({{0, 1}})}});
    Do("drop 1");
    Wait(1.5);
    EXPECT_EQ(TextOf("Game/Score"), "104");
}

TEST_F(Play, TheBoardIsTheSameAfterTheProcessIsStartedAgain) {
    const auto run = [&](int drops) {
        ChildProcess game("plinthar-drive", {"--data-dir", folder.Path(), "--seed", std::to_string(drops)});
        game.Ask("wait 8");
        // A returning player is met by an offer.
        game.Ask("tap StateSpecialOffer/OnCloseClick");
        game.Ask("wait 1");
        EXPECT_EQ(game.Ask("tap Home/OnPlayClick"), R"({"ok":true})");
        game.Ask("wait 1");
        for (int drop = 0; drop < drops; ++drop) {
            game.Ask(fmt::format("drop {}", drop % 5 - 2));
            game.Ask("wait 1");
        }
        game.Ask("wait 5");
        const Json state = Json::parse(game.Ask("state"));
        EXPECT_EQ(game.Finish().status, 0);
        return state;
    };
    // The seed is the number of drops, so the two runs differ in their random numbers and only the
    // stored game can make them agree.
    Json before = run(20);
    Json after = run(0);
    EXPECT_GT(before["score"], 0);
    EXPECT_EQ(after["score"], before["score"]);
    EXPECT_EQ(after["waiting"], before["waiting"]);
    ASSERT_EQ(after["cubes"].size(), before["cubes"].size());
    for (std::size_t i = 0; i < before["cubes"].size(); ++i) {
        for (const char* field : {"index", "x", "y"}) {
            EXPECT_NEAR(after["cubes"][i][field], before["cubes"][i][field], 0.025)
                << field << " of cube " << i;
        }
    }
}

}  // namespace
