/*
 * Checks how long the splash scene stays and what a debug run adds. Both cases start the game
 * several times within one test, with a different setting each time.
 */
#include "online/firebase_remote_config_mgr.h"
#include "support/flow_test.h"

namespace {

using Starting = FlowTest;

TEST_F(Starting, TheSplashWaitsForTheConfigurationButNotForEver) {
    for (const auto& [arrived, seconds] : {std::pair(true, 2), {false, 4}}) {
        Start();
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond - 1; ++frame) {
            *FirebaseRemoteConfigMgr::isFinish = arrived;
            Wait(Time::kFrameSeconds);
        }
        // One frame short of the limit the splash must still be there.
        EXPECT_EQ(State()["scene"], 0);
        Wait(0.1);
        EXPECT_EQ(State()["scene"], 1);
    }
}

TEST_F(Starting, TheDebugToolsExistOnlyInADebugRun) {
    const auto screenshots = [this] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(folder.Path()),
            [](const auto& file) { return file.path().filename().string().starts_with("ScreenShot"); });
    };
    setup.size = {90, 160};
    // The run without debugging comes first, because both runs share the folder and a picture from
    // the other would spoil its count of 0.
    for (const bool debug : {false, true}) {
        setup.host.options.debug = debug;
        StartAtHome({{"boosterHammer", 4}});
        Do("key A");
        EXPECT_EQ(Shows("Debug/Counters"), debug);
        EXPECT_EQ(screenshots(), debug ? 1 : 0);
    }
    EXPECT_EQ(TextOf("Debug/Counters"), "\n4\n1\nFalse");
}

}  // namespace
