#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "monkey/player.h"
#include "monkey/sight.h"
#include "support/temp_folder.h"
#include "support/web_server.h"

namespace {

using drive::Json;
using monkey::Player;
using Limits = std::numeric_limits<int>;
using Presets = std::map<std::string, Json>;

constexpr std::size_t kLongestQuote = 900;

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
    "isLoginLB", "usedToSignInFacebook", "SuggestLoginShowed", "AwaitsFirstSync", "RemoteConfig",
    "GuestDeviceId",
    // Offers and purchases
    "Special", "special", "bundle0", "refreshTime", "AutoShowSpecialOffer", "FreeCoin", "PiggyBankProgress",
    "PiggyBankCanBuy", "PiggyBankOrdered", "StoreOpenOrders", "Firebase_IAP_LoggedTransactions", "PaidGrants",
    "PaidGrantsHeld", "PaidGrantsUnsent", "PaidGrantNumber",
    // Counters and prompts
    "AdClicks", "InterAdView", "RewardAdView", "pregame_512", "pregame_nextBlock", "firstOpen", "rate",
    "stateRating"};

/// With the daily challenge unlocked and a season running, or their keys would not be read.
const Presets kVeteran{{"highestIndex", 10}, {"mergePassBuyTime_Year", 2025}, {"mergePassBuyTime_Month", 3}};

/// What stands in for a value of a document.
const std::vector<Json> kJunkValues = {nullptr,       -1,     1e300,
                                       Limits::max(), "junk", Json::array({Json::object()})};

/// What stands in for a whole document.
const std::vector<std::string> kJunkDocuments = {"",          "null",
                                                 "7",         "\"text\"",
                                                 "[]",        "{}",
                                                 "[{},null]", "{\"a\":1e999}",
                                                 "<html>",    std::string(20'000, '[')};

/// There are a thousand cases, so a sample is played unless PLINTHAR_ALL_JUNK is set.
template <class Case>
std::vector<Case> Sampled(const std::vector<Case>& cases, std::size_t stride) {
    if (std::getenv("PLINTHAR_ALL_JUNK")) return cases;
    std::vector<Case> sample;
    for (std::size_t k = 0; k < cases.size(); k += stride) sample.push_back(cases[k]);
    return sample;
}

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
    // One more than there are junk values, so that the sample meets each of them.
    return Sampled(all, kJunkValues.size() + 1);
}

/// Closes all but the first screen: by their close buttons where it can, since other ways out start a game.
void GoBack(Player& player) {
    const auto closes = [](const std::string& path) { return path.find("Close") != path.npos; };
    for (player.Settle(); monkey::Screens()->ShowingPopups().size() > 1; player.Settle()) {
        const std::vector<std::string> controls = monkey::ReachableControls();
        const auto close = std::ranges::find_if(controls, closes);
        if (close == controls.end() || !player.Tap(*close)) player.LeaveTopPopup();
    }
}

/// Looks into all that the first screen leads to.
void Browse(Player& player) {
    GoBack(player);
    for (const std::string& control : monkey::ReachableControls()) {
        if (control.find("Play") == control.npos && player.Tap(control)) GoBack(player);
    }
}

/// Drops cubes until some have merged.
void Play(Player& player) {
    constexpr int kMostDrops = 40;
    for (int drops = 0; drops < kMostDrops; ++drops) {
        player.GetToPlay();
        const std::size_t cubes = GameManager::I().Blocks().size();
        player.Drop(false);
        if (GameManager::I().WaitingBlock()) throw monkey::Finding("the cube does not drop");
        player.Do("wait 1.5");
        if (GameManager::I().Blocks().size() <= cubes) return player.Settle();
    }
    throw monkey::Finding("no cubes merge");
}

/// Starts the app on those preferences, looks around and plays. With a backend, its errors may be logged.
void RunApp(const TempFolder& folder, const Presets& presets, const std::string& backend = {}) {
    // The built-in backend takes the country from the locale.
    setenv("LC_ALL", "en_GB.UTF-8", true);
    Player player({.host = {.options = {.dataDir = folder.Path()}}, .backend = {.url = backend}});
    player.checksCounts = false;
    player.explains = [&](std::string_view) { return !backend.empty(); };
    for (const Presets* each : {&kVeteran, &presets}) {
        for (const auto& [key, value] : *each) player.Store(key, value);
    }
    Browse(player);
    Play(player);
    player.Quit();
}

void ExpectSurvives(const Presets& presets) {
    EXPECT_NO_THROW(RunApp(TempFolder(), presets)) << Json(presets).dump().substr(0, kLongestQuote);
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
    for (const char* key : kKeys) ExpectSurvives({{key, GetParam()}});
}

const std::vector<Json> kJunkPreferences = {Limits::max(),        Limits::min(),         -1, 13,
                                            "<b>{0}%n\n\"junk,,", "9223372036854775807", "", "-1e999"};
INSTANTIATE_TEST_SUITE_P(Junk, JunkPreference, testing::ValuesIn(Sampled(kJunkPreferences, 4)));

TEST(Junk, ADamagedRunningGameLeavesAGameThatPlays) {
    for (const std::string& document : Damaged(SoundGame())) ExpectSurvives({{"gameData", document}});
}

TEST(Junk, ADamagedDailyChallengeLeavesAGameThatPlays) {
    for (const std::string& document : Damaged(SoundDailyChallenge()))
        ExpectSurvives({{"DailyChallenge", document}});
}

/// What a backend answers to a signed-in player whose cloud save is ahead, by the end of the request's path.
const std::map<std::string, Json>& SoundReplies() {
    static const std::map<std::string, Json> replies{
        {"server-info", {{"country", "NZ"}}},
        {"config",
         {{"TimeBetween2IntersGameplay", 60}, {"TimeBetween2IntersGeneral", 20}, {"Adbreak", true}}},
        {"anonymous", {{"token", "t"}, {"userId", "u"}, {"anonymous", false}}},
        {"top", Json::parse(R"([{"Id":"u","Name":"Ada","Value":9,"CountryCode":"NZ","Avatar":"a"}])")},
        {"postLeaderboardHighScore", {{"result", true}}},
        {"getPlayerRankOnBoard", {{"result", true}, {"body", {{"rank", 0}, {"score", 9}}}}},
        {"grants",
         {{"grants",
           {{{"id", "0123456789abcdef0123456789abcdef"},
             {"product", "plinthar.coins_600"},
             {"goods",
              {{"coins", 600},
               {"hammers", 0},
               {"colors", 0},
               {"pass", false},
               {"noAds", false},
               {"season", 0}}},
             {"account", "u"},
             {"time", 1}}}}}},
        {"Meta", {{"CurrentGameCount", 12}, {"CurrentScore", 40}}},
        {"Data",
         {{"CountryCode", "NZ"},
          {"DisplayName", "Ada"},
          {"CurrentScore", 40},
          {"HigestScore", 900},
          {"CurrentGameCount", 12},
          {"CurrentSaveGame", SoundGame().dump()},
          {"CoinQuantity", 50},
          {"HammerQuantity", 2},
          {"ColorQuantity", 2},
          {"CurrentMergePassExp", 5},
          {"MergePassExp", 9},
          {"BonusBankExp", 0},
          {"IsBattlePassBought", true},
          {"CurrentMergePassMonth", 3},
          {"CurrentMergePassYear", 2025},
          {"FreeClaimed", {true}},
          {"BattleClaimed", {true}},
          {"DailyChallenge", SoundDailyChallenge()}}},
    };
    return replies;
}

class JunkReply : public testing::TestWithParam<std::string> {};

TEST_P(JunkReply, LeavesAGameThatPlays) {
    for (const std::string& damaged : Damaged(SoundReplies().at(GetParam()))) {
        std::atomic<bool> wasAsked = false;
        const WebServer backend([&](const httplib::Request& request, httplib::Response& response) {
            const std::string route = request.path.substr(request.path.rfind('/') + 1);
            const auto sound = SoundReplies().find(route);
            response.body = sound == SoundReplies().end() ? "{}" : sound->second.dump();
            if (route != GetParam()) return;
            response.body = damaged;
            wasAsked = true;
        });
        // The first start signs in; the second meets what the first has stored, and syncs.
        const TempFolder folder;
        for (const Presets& presets : {Presets{{"highestScore", "500"}}, Presets{}}) {
            EXPECT_NO_THROW(RunApp(folder, presets, backend.Url())) << damaged.substr(0, kLongestQuote);
        }
        ASSERT_TRUE(wasAsked) << damaged.substr(0, kLongestQuote);
    }
}

INSTANTIATE_TEST_SUITE_P(Junk, JunkReply,
                         testing::Values("server-info", "config", "anonymous", "top",
                                         "postLeaderboardHighScore", "getPlayerRankOnBoard", "grants", "Meta",
                                         "Data"));

}  // namespace
