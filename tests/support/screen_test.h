#pragma once

#include <initializer_list>

#include "support/flow_test.h"

/// A flow test with the moves that the screens' tests have in common.
class ScreenTest : public FlowTest {
protected:
    struct Cube {
        int index;
        float x;
        float y = 0.48f;
    };

    /// A stored endless game with these cubes, and a 2 waiting.
    static std::string SavedGame(const std::vector<Cube>& cubes, int score = 100, int highestIndex = 7,
                                 int reviveTime = 0) {
        Json blocks = Json::array();
        for (const Cube& cube : cubes)
            blocks.push_back({{"posX", cube.x}, {"posY", cube.y}, {"index", cube.index}});
        return Json{{"score", score},
                    {"blocks", blocks},
                    {"highestIndex", highestIndex},
                    {"reviveTime", reviveTime},
                    {"ObstacleTurnCount", -1}}
            .dump();
    }

    /// A stored game that is lost within seconds: its tower reaches into the danger zone.
    static std::string LostGame(int score, int reviveTime = 0) {
        std::vector<Cube> tower;
        for (int k = 0; k < 8; ++k) tower.push_back({7 - k, -2, 0.48f + 0.96f * static_cast<float>(k)});
        return SavedGame(tower, score, 7, reviveTime);
    }

    /// Taps a control, and waits until the pop-ups have come to rest.
    void Go(std::string_view path) {
        Tap(path);
        Settle();
    }

    void StartPlaying(const Presets& presets) {
        StartAtHome(presets);
        Go("Home/OnPlayClick");
    }

    std::string Top() { return Popups().empty() ? "" : Popups().back(); }
    void WaitFor(const std::string& popup) {
        WaitUntil([&] { return Top() == popup; });
        Settle();
    }

    /// Closes the offer or the season pass that the home screen has opened by itself.
    void BackToHome() {
        if (Top() == "MergePass") {
            // It raises the shield again to show the experience that has come in.
            Wait(1);
            Settle();
            Go("MergePass/OnButtonCloseClicked");
        }
        if (Top() != "Home") Go(Top() + "/OnCloseClick");
    }

    /// Taps a video button and watches the video to its end.
    void Watch(std::string_view path) {
        WaitUntil([&] { return IsInteractable(path); });
        Tap(path);
        ASSERT_EQ(State()["sheet"], "ad");
        WaitUntil([&] { return State()["sheet"].is_null(); });
        Wait(0.1);
    }

    /// Sits through the interstitial that is about to show.
    void SitThroughAd() {
        WaitUntil([&] { return State()["sheet"] == "ad"; }, 1);
        Wait(2.1);
        Tap("Sheet/Close");
        Wait(0.2);
    }

    /// Taps a purchase button and pays.
    void Buy(std::string_view path) {
        Tap(path);
        // What is sold once opens its sheet when the backend has said that the account lacks it.
        WaitUntil([this] { return !State()["sheet"].is_null(); }, 2);
        Tap("Sheet/Buy");
        Wait(0.05);
    }

    int Coins() { return Count("diamond", 0); }
    /// Coins, hammers and colour hammers.
    std::tuple<int, int, int> Wallet() {
        return {Coins(), Count("boosterHammer", 1), Count("boosterColor", 1)};
    }

    /// The analytics events since the last look at the events, each with the values of its own parameters.
    Names Tracked() {
        Names events;
        const Json all = Events();
        for (const Json& event : all["analytics"]) {
            std::string line = event["name"];
            for (const auto& [key, value] : event["params"].items()) {
                if (key != "appsflyer_id")
                    line += ":" + (value.is_string() ? value.get<std::string>() : value.dump());
            }
            events.push_back(line);
        }
        return events;
    }

private:
    int Count(std::string_view key, int fallback) {
        return Pref(key).is_null() ? fallback : Pref(key).get<int>();
    }
};
