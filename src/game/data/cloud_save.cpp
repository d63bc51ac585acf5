/*
 * Packs the player's progress into one JSON object for the cloud, tells which side is ahead, and
 * writes a downloaded save back. CompareCloudSave judges by the two members that GetCloudMeta
 * supplies. GetCloudSave and ApplyCloudSave walk the same tables of counters and tracks, so a row
 * added there is both stored and restored. Unusable required members throw out of the comparison
 * and the restore.
 */
#include "game/data/cloud_save.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "engine/storage/prefs.h"
#include "framework/json_extension.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/data/paid_grants.h"

using namespace Kestrum::ExtensionMethods::JSONExtension;

namespace GameData {
namespace {

constexpr std::string_view kAwaitsFirstSync = "AwaitsFirstSync";
constexpr double kScoreTolerance = 1e-7;

/// The whole numbers that go up and come down as they are, but for a floor.
struct Counter {
    const char* key;
    int (*get)();
    void (*set)(int);
    int least = std::numeric_limits<int>::min();
};

// Every key here is required on the way down: a save that lacks one is refused as a whole. A new
// row therefore shuts out the saves written before it.
constexpr Counter kCounters[] = {
    {"CoinQuantity", GetGem, SetGem},
    {"HammerQuantity", BoosterHammerQuanlity, SetBoosterHammerQuantity, 0},
    {"ColorQuantity", BoosterColorQuanlity, SetBoosterColorQuantity, 0},
    {"CurrentMergePassExp", LastMergeCount, SetLastMergeCount},
    {"MergePassExp", MergeCount, SetMergeCount},
    {"BonusBankExp", BonusBankMergeCount, SetBonusBankMergeCount},
};

struct Track {
    const char* key;
    bool free;
};

constexpr Track kTracks[] = {{"FreeClaimed", true}, {"BattleClaimed", false}};

void Require(bool isSound, const char* key) {
    if (!isSound) throw std::runtime_error(fmt::format("The cloud save has no usable \"{}\"", key));
}

// Presence is tested before the type, because reading a missing key of a const Json with [] is
// undefined.
const Json& Member(const Json& object, const char* key, bool (Json::*hasType)() const noexcept) {
    Require(object.contains(key) && (object[key].*hasType)(), key);
    return object[key];
}

int Whole(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int>;
    // Read as a double so that the range can be tested before the cast, which is undefined for a
    // number that does not fit. 3000000000 is refused, and 2.9 becomes 2.
    const double number = Member(object, key, &Json::is_number);
    Require(number >= Limits::min() && number <= Limits::max(), key);
    return static_cast<int>(number);
}

std::string TextOrEmpty(const Json& object, const char* key) {
    return object.contains(key) ? Member(object, key, &Json::is_string).get<std::string>() : "";
}

// No running game, or one without a numeric score, counts as 0 instead of failing.
double ScoreOf(const Json& game) {
    return game.contains("score") && game["score"].is_number() ? game["score"].get<double>() : 0;
}

/// Empty for a list of another length, which leaves the track as it is.
std::vector<bool> ClaimsOf(const Json& data, const char* key) {
    if (!data.contains(key) || !data[key].is_array() || data[key].size() != kMergePassLevels) return {};
    // A list of the right length with anything but booleans in it is an error, unlike a list of
    // the wrong length.
    Require(std::ranges::all_of(data[key], &Json::is_boolean), key);
    return data[key];
}

/// As the name field would have taken it: printable characters, as many as it allows.
std::string AsTyped(std::string_view name) {
    std::string held;
    for (std::size_t kept = 0; !name.empty() && kept < kLongestDisplayName;) {
        const utf8::Character character = utf8::TakeFirst(name);
        // Skipped characters do not count toward the limit, so a name with control characters in
        // it still keeps as many printable ones as fit.
        if (!character.IsPrintable()) continue;
        held += character.bytes;
        ++kept;
    }
    return held;
}

void ApplySeason(const Json& data) {
    const int month = GetInt(data, "CurrentMergePassMonth", -1);
    const int year = GetInt(data, "CurrentMergePassYear", -1);
    // Without a usable season in the save, the device keeps its current one.
    if (const auto season = SeasonStart(year, month)) SetCurrentMergePass(*season);
}

}  // namespace

int CompareCloudSave(const Json& meta) {
    const int cloudCount = Whole(meta, "CurrentGameCount");
    const double cloudScore = Member(meta, "CurrentScore", &Json::is_number);
    // The number of games started outranks the score: 12 in the cloud against 10 here means a
    // download, even if the local score is higher.
    if (cloudCount != GetStartGameCount()) return cloudCount < GetStartGameCount() ? kUpload : kDownload;
    const double lead = ScoreOf(Parse(GetGameData())) - cloudScore;
    if (lead > 0) return kUpload;
    // Only the cloud's lead has to exceed the tolerance. A cloud score ahead by 0.00000001 counts
    // as level, while any local lead uploads.
    return lead < -kScoreTolerance ? kDownload : kLevel;
}

Json GetCloudMeta() {
    return {{"CurrentGameCount", GetStartGameCount()}, {"CurrentScore", ScoreOf(Parse(GetGameData()))}};
}

Json GetCloudSave() {
    const Json game = Parse(GetGameData());
    // The running game travels as a string inside the object, empty when there is none, because
    // ApplyCloudSave insists on a string there.
    Json data{{"CountryCode", CountryCode()},
              {"DisplayName", DisplayName()},
              {"CurrentScore", ScoreOf(game)},
              {"HigestScore", GetHighestScore()},
              {"CurrentGameCount", GetStartGameCount()},
              {"CurrentSaveGame", game.is_null() ? "" : game.dump()}};
    for (const Counter& counter : kCounters) data[counter.key] = counter.get();
    data["IsBattlePassBought"] = IsBattlePassBought();
    data["CurrentMergePassMonth"] = CurrentMergePass().Month();
    data["CurrentMergePassYear"] = CurrentMergePass().Year();
    for (const auto& [key, free] : kTracks) {
        // Levels count from 1 and the list from 0, so entry 0 holds level 1. The first push_back
        // turns the new null member into an array.
        for (int level = 1; level <= kMergePassLevels; ++level)
            data[key].push_back(IsMergePassClaim(free, level));
    }
    data["DailyChallenge"] = DailyChallenge().ToCache();
    data[kPaidGrantsMember] = HeldGrants();
    return data;
}

// All that can fail comes before the first change. The frame's commit then stores the changes together.
void ApplyCloudSave(const Json& data) {
    const std::string game = Member(data, "CurrentSaveGame", &Json::is_string);
    const std::string country = TextOrEmpty(data, "CountryCode");
    const std::string name = AsTyped(TextOrEmpty(data, "DisplayName"));
    const double best = Member(data, "HigestScore", &Json::is_number);
    const int games = Whole(data, "CurrentGameCount");
    const bool bought = Member(data, "IsBattlePassBought", &Json::is_boolean);
    // The results are dropped here and in the next loop: these calls run only to throw on a bad
    // member while nothing has changed yet.
    for (const Counter& counter : kCounters) Whole(data, counter.key);
    for (const Track& track : kTracks) ClaimsOf(data, track.key);
    const Json held = CheckedHeldGrants(data);

    SetCountryCode(country);
    // A name that is missing, or has no printable character, leaves the local one in place.
    if (!name.empty()) SetDisplayName(name);
    // Text that holds no score is stored as no running game.
    SaveGame(Parse(game).contains("score") ? game : "");
    SetHighestScore(best);
    SetGameCount(games);
    // A hammer count of -2 is raised to its floor of 0, while the counters without a floor of
    // their own keep a negative value.
    for (const Counter& counter : kCounters) counter.set(std::max(Whole(data, counter.key), counter.least));
    SetIsBattlePassBought(bought);
    ApplySeason(data);
    for (const auto& [key, free] : kTracks) {
        int level = 0;
        // The level is raised before use, so the first flag goes to level 1. An empty list runs no
        // round and leaves the track's claims alone.
        for (const bool claimed : ClaimsOf(data, key)) SetMergePassClaim(free, ++level, claimed);
    }
    SetDailyChallenge(data.value("DailyChallenge", Json()));
    SetHeldGrants(held);
}

bool AwaitsFirstSync() {
    // The key's presence is the flag, whatever its value, which is why clearing it deletes the key
    // instead of storing 0.
    return Prefs::Has(kAwaitsFirstSync);
}

void SetAwaitsFirstSync(bool awaits) {
    if (!awaits) return Prefs::Delete(kAwaitsFirstSync);
    Prefs::SetInt(kAwaitsFirstSync, 1);
}

}  // namespace GameData
