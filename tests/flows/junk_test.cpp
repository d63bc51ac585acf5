#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ui/game_state.h"
#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "monkey/player.h"
#include "monkey/sight.h"
#include "support/temp_folder.h"

namespace {

using drive::Json;
using Limits = std::numeric_limits<int>;
using Presets = std::map<std::string, Json>;

/// Every key of the preferences. Of the season's claims, the first and the last stand for the rest.
constexpr const char* kKeys[] = {
    // The player
    "diamond", "boosterHammer", "boosterColor", "music", "sound", "vibrate", "RemoveAds", "VIP",
    "highestScore", "highestIndex", "gamesCount", "session", "gameData", "DailyChallenge",
    // The season
    "lastMergeCount", "mergeCount", "bonusBankMergeCount", "battlePassBought", "mergePassBuyTime_Month",
    "mergePassBuyTime_Year", "mergePassClaim_free_1", "mergePassClaim_battle_31",
    // The profile
    "DisplayName", "CountryCode", "Avatar", "ShowedInputNamePanel", "Provider_Google", "Provider_Apple",
    "isLoginLB", "usedToSignInFacebook",
    // Offers and purchases
    "Special", "special", "bundle0", "refreshTime", "AutoShowSpecialOffer", "FreeCoin", "PiggyBankProgress",
    "PiggyBankCanBuy", "PiggyBankOrdered", "StoreOpenOrders", "Firebase_IAP_LoggedTransactions",
    // Counters and prompts
    "AdClicks", "InterAdView", "RewardAdView", "pregame_512", "pregame_nextBlock", "firstOpen", "rate",
    "stateRating"};

/// What stands in for a value of a document.
const std::vector<Json> kJunkValues = {nullptr,       -1,     1e300,
                                       Limits::max(), "junk", Json::array({Json::object()})};

/// What stands in for a whole document.
const std::vector<std::string> kJunkDocuments = {"",          "null",
                                                 "7",         "\"text\"",
                                                 "[]",        "{}",
                                                 "[{},null]", "{\"a\":1e999}",
                                                 "<html>",    std::string(20'000, '[')};

/// The document cut short, replaced, and with each of its values replaced in turn.
std::vector<std::string> Damaged(const Json& sound) {
    std::vector<std::string> all = kJunkDocuments;
    all.push_back(sound.dump().substr(0, sound.dump().size() / 2));
    std::set<std::string> places;
    const Json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        for (Json::json_pointer at(leaf.key()); !at.empty(); at.pop_back()) places.insert(at.to_string());
    }
    for (const std::string& place : places) {
        for (const Json& junk : kJunkValues) {
            Json copy = sound;
            copy[Json::json_pointer(place)] = junk;
            all.push_back(copy.dump());
        }
    }
    return all;
}

/// A run of the app on stored data that it must survive.
class JunkRun {
public:
    explicit JunkRun(const Presets& presets) : player({.host = {.options = {.dataDir = _folder.Path()}}}) {
        player.checksCounts = false;
        for (const auto& [key, value] : presets) player.Store(key, value);
    }

    /// Looks into all that the first screen leads to, and comes back where it can.
    void Browse() {
        player.Settle();
        while (monkey::Screens()->ShowingPopups().size() > 1) player.LeaveTopPopup();
        const Handle<GameState> first = monkey::TopPopup();
        for (const std::string& control : monkey::ReachableControls()) {
            if (control.find("Play") != std::string::npos || !player.Tap(control)) continue;
            player.Settle();
            while (first && monkey::IsOpen(*first) && !first->IsInFront()) player.LeaveTopPopup();
        }
    }

    /// Drops cubes until some have merged.
    void Play() {
        constexpr int kMostDrops = 40;
        for (int drops = 0; drops < kMostDrops; ++drops) {
            player.GetToPlay();
            const double before = GameManager::I().Score();
            const std::size_t cubes = GameManager::I().Blocks().size();
            player.Drop(false);
            player.Do("wait 1.5");
            // A huge score swallows what a merge adds.
            if (GameManager::I().Score() == before && GameManager::I().Blocks().size() > cubes) continue;
            player.Settle();
            return player.Quit();
        }
        throw monkey::Finding("no cubes merge");
    }

private:
    TempFolder _folder;

public:
    monkey::Player player;
};

void ExpectSurvives(const Presets& presets) {
    EXPECT_NO_THROW({
        JunkRun run(presets);
        run.Browse();
        run.Play();
    }) << Json(presets).dump().substr(0, 600);
}

Json SoundGame() {
    return Json::parse(
        R"({"gameDuration":3,"score":40,"currentNumIndex":1,"canShowNextBlock":true,"nextBlockIndex":2,
        "blocks":[{"posX":1,"posY":0.48,"posZ":0,"rotX":0,"rotY":0,"rotZ":0,"index":1}],
        "highestIndex":4,"reviveTime":0,"ObstacleTurnCount":-1})");
}

Json SoundDailyChallenge() {
    const std::int64_t day = DateTime(2025, 3, 1).Ticks();
    return {{"InfoShowed", true}, {"StartDate", day}, {"Progress", {{{"Date", day}, {"Progress", 9000}}}}};
}

class JunkPreference : public testing::TestWithParam<Json> {};

TEST_P(JunkPreference, InEachKeyInTurnLeavesAGameThatPlays) {
    // A running season, or its keys would be reset before they are read.
    const Presets season{{"mergePassBuyTime_Year", 2025}, {"mergePassBuyTime_Month", 3}};
    for (const char* key : kKeys) {
        Presets presets = season;
        presets[key] = GetParam();
        ExpectSurvives(presets);
    }
}

INSTANTIATE_TEST_SUITE_P(Junk, JunkPreference,
                         testing::Values(Json(Limits::min()), Json(Limits::max()), Json("<b>{0}%n\n\"junk,,"),
                                         Json("9223372036854775807"), Json(-1), Json(13), Json(""),
                                         Json("-1e999")));

TEST(Junk, ADamagedRunningGameLeavesAGameThatPlays) {
    for (const std::string& document : Damaged(SoundGame())) {
        EXPECT_NO_THROW(JunkRun({{"gameData", document}}).Play()) << document.substr(0, 600);
    }
}

TEST(Junk, ADamagedDailyChallengeLeavesAGameThatPlays) {
    for (const std::string& document : Damaged(SoundDailyChallenge()))
        ExpectSurvives({{"DailyChallenge", document}});
}

}  // namespace
