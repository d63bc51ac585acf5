#include "game/data/cloud_save.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/utf8.h"
#include "engine/storage/prefs.h"
#include "framework/json_extension.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"

using namespace Kestrum::ExtensionMethods::JSONExtension;

namespace GameData {
namespace {

constexpr std::string_view kAwaitsFirstSync = "AwaitsFirstSync";
/// This device's purchases: their ids and goods. The ids of the purchases that the local goods include,
/// which the cloud document carries along. Whether some of them are yet to be uploaded. And the number of the
/// last purchase, which no reset takes back, so that no id is ever given twice.
constexpr std::string_view kOwnGrants = "PaidGrants";
constexpr std::string_view kHeldGrants = "PaidGrantsHeld";
constexpr std::string_view kUnsentGrants = "PaidGrantsUnsent";
constexpr std::string_view kGrantNumber = "PaidGrantNumber";
constexpr const char* kGrantsMember = "PaidGrants";
constexpr double kScoreTolerance = 1e-7;

/// The whole numbers that go up and come down as they are, but for a floor.
struct Counter {
    const char* key;
    int (*get)();
    void (*set)(int);
    int least = std::numeric_limits<int>::min();
};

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

const Json& Member(const Json& object, const char* key, bool (Json::*hasType)() const noexcept) {
    Require(object.contains(key) && (object[key].*hasType)(), key);
    return object[key];
}

int Whole(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int>;
    const double number = Member(object, key, &Json::is_number);
    Require(number >= Limits::min() && number <= Limits::max(), key);
    return static_cast<int>(number);
}

std::string TextOrEmpty(const Json& object, const char* key) {
    return object.contains(key) ? Member(object, key, &Json::is_string).get<std::string>() : "";
}

double ScoreOf(const Json& game) {
    return game.contains("score") && game["score"].is_number() ? game["score"].get<double>() : 0;
}

/// Empty for a list of another length, which leaves the track as it is.
std::vector<bool> ClaimsOf(const Json& data, const char* key) {
    if (!data.contains(key) || !data[key].is_array() || data[key].size() != kMergePassLevels) return {};
    Require(std::ranges::all_of(data[key], &Json::is_boolean), key);
    return data[key];
}

/// As the name field would have taken it: printable characters, as many as it allows.
std::string AsTyped(std::string_view name) {
    std::string held;
    for (std::size_t kept = 0; !name.empty() && kept < kLongestDisplayName;) {
        const utf8::Character character = utf8::TakeFirst(name);
        if (!character.IsPrintable()) continue;
        held += character.bytes;
        ++kept;
    }
    return held;
}

Json Stored(std::string_view key) {
    const Json list = Parse(Prefs::GetText(key));
    return list.is_array() ? list : Json::array();
}

void Store(std::string_view key, const Json& list) {
    Prefs::SetText(key, list.dump());
}

bool Lists(const Json& ids, const Json& id) {
    return std::ranges::find(ids, id) != ids.end();
}

int SeasonNumber() {
    return CurrentMergePass().Year() * 100 + CurrentMergePass().Month();
}

/// The first day of that month, unless there is no such month.
std::optional<DateTime> SeasonStart(int year, int month) {
    const DateTime first(year, month, 1);
    if (first.Year() != year || first.Month() != month) return std::nullopt;
    return first;
}

/// A pass lasts for the season in which it was bought. A download of an earlier season, which this device
/// had left behind when it bought the pass, gives way to that season, as the renewal would have.
void KeepPass(int season) {
    const std::optional<DateTime> bought = SeasonStart(season / 100, season % 100);
    if (bought && *bought <= DateTime::Now() && season > SeasonNumber()) StartMergePassSeason(*bought);
    if (season == SeasonNumber()) SetIsBattlePassBought(true);
}

/// The ids that a downloaded document says its goods include.
Json GrantsOf(const Json& data) {
    Json ids = Json::array();
    if (data.contains(kGrantsMember) && data[kGrantsMember].is_array()) {
        for (const Json& id : data[kGrantsMember]) {
            if (id.is_string()) ids.push_back(id);
        }
    }
    return ids;
}

/// Adds this device's purchases that the downloaded goods do not include.
/// A purchase of another account, whose session has ended without a sign-out, stays with that account.
bool IsOfAnotherAccount(const Json& grant, std::string_view account) {
    const std::string buyer = TextOrEmpty(grant, "account");
    return !buyer.empty() && buyer != account;
}

void KeepOwnGrants(const Json& data, std::string_view account) {
    Json held = GrantsOf(data);
    bool added = false;
    for (const Json& grant : Stored(kOwnGrants)) {
        if (!grant.is_object() || Lists(held, grant["id"]) || IsOfAnotherAccount(grant, account)) continue;
        IncreaseGem(GetInt(grant, "coins", 0));
        IncreaseHammeQuanlity(GetInt(grant, "hammers", 0));
        IncreaseBoosterColorQuanlity(GetInt(grant, "colors", 0));
        if (GetBool(grant, "pass", false)) KeepPass(GetInt(grant, "season", 0));
        held.push_back(grant["id"]);
        added = true;
    }
    Store(kHeldGrants, held);
    if (added) Prefs::SetInt(kUnsentGrants, 1);
}

void ApplySeason(const Json& data) {
    const int month = GetInt(data, "CurrentMergePassMonth", -1);
    const int year = GetInt(data, "CurrentMergePassYear", -1);
    if (const auto season = SeasonStart(year, month)) SetCurrentMergePass(*season);
}

}  // namespace

int CompareCloudSave(const Json& meta) {
    const int cloudCount = Whole(meta, "CurrentGameCount");
    const double cloudScore = Member(meta, "CurrentScore", &Json::is_number);
    if (cloudCount != GetStartGameCount()) return cloudCount < GetStartGameCount() ? kUpload : kDownload;
    const double lead = ScoreOf(Parse(GetGameData())) - cloudScore;
    if (lead > 0) return kUpload;
    return lead < -kScoreTolerance ? kDownload : kLevel;
}

Json GetCloudMeta() {
    return {{"CurrentGameCount", GetStartGameCount()}, {"CurrentScore", ScoreOf(Parse(GetGameData()))}};
}

Json GetCloudSave() {
    const Json game = Parse(GetGameData());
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
        for (int level = 1; level <= kMergePassLevels; ++level)
            data[key].push_back(IsMergePassClaim(free, level));
    }
    data["DailyChallenge"] = DailyChallenge().ToCache();
    data[kGrantsMember] = Stored(kHeldGrants);
    return data;
}

// All that can fail comes before the first change. The frame's commit then stores the changes together.
void ApplyCloudSave(const Json& data, std::string_view account) {
    const std::string game = Member(data, "CurrentSaveGame", &Json::is_string);
    const std::string country = TextOrEmpty(data, "CountryCode");
    const std::string name = AsTyped(TextOrEmpty(data, "DisplayName"));
    const double best = Member(data, "HigestScore", &Json::is_number);
    const int games = Whole(data, "CurrentGameCount");
    const bool bought = Member(data, "IsBattlePassBought", &Json::is_boolean);
    for (const Counter& counter : kCounters) Whole(data, counter.key);
    for (const Track& track : kTracks) ClaimsOf(data, track.key);

    SetCountryCode(country);
    if (!name.empty()) SetDisplayName(name);
    SaveGame(Parse(game).contains("score") ? game : "");
    SetHighestScore(best);
    SetGameCount(games);
    for (const Counter& counter : kCounters) counter.set(std::max(Whole(data, counter.key), counter.least));
    SetIsBattlePassBought(bought);
    ApplySeason(data);
    for (const auto& [key, free] : kTracks) {
        int level = 0;
        for (const bool claimed : ClaimsOf(data, key)) SetMergePassClaim(free, ++level, claimed);
    }
    SetDailyChallenge(data.value("DailyChallenge", Json()));
    KeepOwnGrants(data, account);
}

PaidGoods PaidGoodsHeld() {
    return {GetGem(), BoosterHammerQuanlity(), BoosterColorQuanlity(), IsBattlePassBought()};
}

void RecordPaidGrant(const PaidGoods& before, std::string_view account) {
    const PaidGoods now = PaidGoodsHeld();
    const PaidGoods gain{std::max(now.coins - before.coins, 0), std::max(now.hammers - before.hammers, 0),
                         std::max(now.colors - before.colors, 0), now.pass && !before.pass};
    if (gain.coins == 0 && gain.hammers == 0 && gain.colors == 0 && !gain.pass) return;
    const std::string id = fmt::format("{}-{}", Device::Id(), Prefs::Increment(kGrantNumber));
    Json own = Stored(kOwnGrants);
    own.push_back({{"id", id},
                   {"coins", gain.coins},
                   {"hammers", gain.hammers},
                   {"colors", gain.colors},
                   {"pass", gain.pass},
                   {"season", SeasonNumber()},
                   {"account", account}});
    Store(kOwnGrants, own);
    Json held = Stored(kHeldGrants);
    held.push_back(id);
    Store(kHeldGrants, held);
    Prefs::SetInt(kUnsentGrants, 1);
}

void ClaimPaidGrants(std::string_view account) {
    Json own = Stored(kOwnGrants);
    bool claimed = false;
    for (Json& grant : own) {
        if (!grant.is_object() || !TextOrEmpty(grant, "account").empty()) continue;
        grant["account"] = account;
        claimed = true;
    }
    if (claimed) Store(kOwnGrants, own);
}

bool HasUnsentPaidGrants() {
    return Prefs::Has(kUnsentGrants);
}

void SetPaidGrantsSent() {
    Prefs::Delete(kUnsentGrants);
}

void ForgetPaidGrants() {
    for (const std::string_view key : {kOwnGrants, kHeldGrants, kUnsentGrants}) Prefs::Delete(key);
}

bool AwaitsFirstSync() {
    return Prefs::Has(kAwaitsFirstSync);
}

void SetAwaitsFirstSync(bool awaits) {
    if (!awaits) return Prefs::Delete(kAwaitsFirstSync);
    Prefs::SetInt(kAwaitsFirstSync, 1);
}

}  // namespace GameData
