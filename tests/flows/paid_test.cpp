#include "support/screen_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Paid = ScreenTest;

TEST_F(Paid, AContinueSurvivesQuittingAtAnyMomentAfterItIsPaid) {
    for (const double seconds : {0.0, 0.1, 0.4, 0.7, 2.0}) {
        StartAtHome({{"gameData", LostGame(500)}, {"diamond", 500}});
        BackToHome();
        Go("Home/OnPlayClick");
        WaitFor("Continue");
        Tap("Continue/OnCoinContinueClicked");
        Wait(seconds);

        StartAtHome();
        EXPECT_EQ(Coins(), 400) << "quit " << seconds << " s after paying";
        // The next continue of this game is its second.
        EXPECT_EQ(Json::parse(Pref("gameData").get<std::string>())["reviveTime"], 1);
        BackToHome();
        Go("Home/OnPlayClick");
        Wait(0.5);
        EXPECT_THAT(Popups(), IsEmpty()) << "quit " << seconds << " s after paying";
        EXPECT_EQ(State()["score"], 500);
        EXPECT_EQ(State()["cubes"].size(), 5u);
    }
}

TEST_F(Paid, QuittingAtTheContinueOfferWithoutPayingEndsTheGame) {
    StartPlaying({{"gameData", LostGame(500)}, {"diamond", 500}});
    WaitFor("Continue");
    StartAtHome();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Pref("gameData"), nullptr);
}

}  // namespace
