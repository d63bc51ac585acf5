/*
 * Maps the player's state onto single preference entries, so most calls read or write one key and
 * keep nothing in memory. The exceptions are the running season and the daily challenge, which are
 * cached for the run: whoever changes or deletes their keys must refresh the cache too, as the
 * setters and ClearSave do. Flags are stored as the ints 0 and 1, the best score as text. Counters
 * go through Sum, which stops at the limits of int instead of overflowing.
 */
#include "game/data/game_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "game/data/cloud_save.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/paid_grants.h"

namespace GameData {
namespace {

// These texts name entries already stored on devices: after a change to one, its old value is no
// longer found and the fallback is read instead.
constexpr std::string_view kGem = "diamond";
constexpr std::string_view kHammers = "boosterHammer";
constexpr std::string_view kColorHammers = "boosterColor";
constexpr std::string_view kMusic = "music";
constexpr std::string_view kSound = "sound";
constexpr std::string_view kVibrate = "vibrate";
constexpr std::string_view kRemoveAds = "RemoveAds";
constexpr std::string_view kVip = "VIP";
constexpr std::string_view kHighestScore = "highestScore";
constexpr std::string_view kHighestIndex = "highestIndex";
constexpr std::string_view kGamesCount = "gamesCount";
constexpr std::string_view kSession = "session";
constexpr std::string_view kSavedGame = "gameData";
constexpr std::string_view kLastMergeCount = "lastMergeCount";
constexpr std::string_view kMergeCount = "mergeCount";
constexpr std::string_view kBonusBank = "bonusBankMergeCount";
constexpr std::string_view kPassBought = "battlePassBought";
constexpr std::string_view kSeasonMonth = "mergePassBuyTime_Month";
constexpr std::string_view kSeasonYear = "mergePassBuyTime_Year";
constexpr std::string_view kDisplayName = "DisplayName";
constexpr std::string_view kCountryCode = "CountryCode";
constexpr std::string_view kAvatar = "Avatar";
constexpr std::string_view kNamePanelShown = "ShowedInputNamePanel";
constexpr std::string_view kGoogle = "Provider_Google";
constexpr std::string_view kApple = "Provider_Apple";
constexpr std::string_view kLoginLb = "isLoginLB";
constexpr std::string_view kFacebook = "usedToSignInFacebook";

/// What ClearSave deletes, besides the claims and the daily challenge.
constexpr std::array kAccountKeys{kSavedGame,  kCountryCode,  kHighestScore,   kGamesCount, kGem,
                                  kHammers,    kColorHammers, kLastMergeCount, kMergeCount, kBonusBank,
                                  kPassBought, kSeasonMonth,  kSeasonYear};

// Read only while no count is stored. Spending the first hammer stores 1 - 1 = 0, and that 0
// stays, but ClearSave deletes the entry and so brings the 1 back.
constexpr int kFirstBoosters = 1;

// Whether the season has been read or set in this run. The date can't tell by itself, since
// DateTime() is also the answer for no season.
PerRun<bool> m_CurrentMergePassInit;
PerRun<DateTime> m_CurrentMergePass;
// Empty until first asked for, because the constructor of DailyChallengeData already reads the
// preferences and may write them.
PerRun<std::optional<DailyChallengeData>> DailyChallengeField;

// Only a stored 1 is true; any other number reads as false. The fallback counts only where nothing
// is stored.
bool Flag(std::string_view key, bool fallback = false) {
    return Prefs::GetInt(key, fallback) == 1;
}

int Sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, where two ints can't overflow, then clamped: 2147483647 + 1 stays
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Level 3 gives "mergePassClaim_free_3" and "mergePassClaim_battle_3". Claims, too, are found
// again only by this exact text.
std::string ClaimKey(bool free, int index) {
    return fmt::format("mergePassClaim_{}_{}", free ? "free" : "battle", index);
}

}  // namespace

int GetGem() {
    return Prefs::GetInt(kGem);
}
void SetGem(int amount) {
    Prefs::SetInt(kGem, amount);
}
void IncreaseGem(int amount) {
    SetGem(Sum(GetGem(), amount));
}

int BoosterHammerQuanlity() {
    return Prefs::GetInt(kHammers, kFirstBoosters);
}
void SetBoosterHammerQuantity(int amount) {
    Prefs::SetInt(kHammers, amount);
}
void IncreaseHammeQuanlity(int amount) {
    SetBoosterHammerQuantity(Sum(BoosterHammerQuanlity(), amount));
}

int BoosterColorQuanlity() {
    return Prefs::GetInt(kColorHammers, kFirstBoosters);
}
void SetBoosterColorQuantity(int amount) {
    Prefs::SetInt(kColorHammers, amount);
}
void IncreaseBoosterColorQuanlity(int amount) {
    SetBoosterColorQuantity(Sum(BoosterColorQuanlity(), amount));
}

bool GetIsMusic() {
    return Flag(kMusic, true);
}
void SetIsMusic(bool on) {
    Prefs::SetInt(kMusic, on);
}
bool GetIsSound() {
    return Flag(kSound, true);
}
void SetIsSound(bool on) {
    Prefs::SetInt(kSound, on);
}
bool GetIsVibrate() {
    return Flag(kVibrate, true);
}
void SetIsViBrate(bool on) {
    Prefs::SetInt(kVibrate, on);
}

bool IsRemoveAds() {
    return Flag(kRemoveAds);
}
void RemoveAd() {
    Prefs::SetInt(kRemoveAds, 1);
}
bool IsVIP() {
    return Flag(kVip);
}
void SetVIP(bool vip) {
    Prefs::SetInt(kVip, vip);
}

double GetHighestScore() {
    const std::string text = Prefs::GetText(kHighestScore);
    double score = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), score).ptr;
    // The text must be a number to its very end: "12x" gives 0, as do an empty text, a number out
    // of range, and "inf" or "nan", which from_chars would accept.
    return end == text.data() + text.size() && std::isfinite(score) ? score : 0;
}

void SetHighestScore(double score) {
    // The check for finite values keeps out infinity, which would beat any score and then be read
    // back as 0.
    if (std::isfinite(score) && score > GetHighestScore()) PutBackHighestScore(score);
}

void PutBackHighestScore(double score) {
    // Room for any double without an exponent.
    std::array<char, 400> text;
    // Without a precision, to_chars writes the fewest digits that read back as the same double, so
    // no score drifts by being stored. It also ignores the locale, as from_chars does.
    char* end = std::to_chars(text.data(), text.data() + text.size(), score, std::chars_format::fixed).ptr;
    Prefs::SetText(kHighestScore, {text.data(), end});
}

int HighestNumberIndex() {
    return Prefs::GetInt(kHighestIndex);
}
void OnHighestIndexChange(int index) {
    if (index > HighestNumberIndex()) Prefs::SetInt(kHighestIndex, index);
}

int GetStartGameCount() {
    return Prefs::GetInt(kGamesCount);
}
void SetGameCount(int count) {
    Prefs::SetInt(kGamesCount, count);
}
void OnStartNewGame() {
    SetGameCount(Sum(GetStartGameCount(), 1));
}

int GetSessions() {
    return Prefs::GetInt(kSession);
}
void IncreaseSession() {
    Prefs::SetInt(kSession, Sum(GetSessions(), 1));
}

std::string GetGameData() {
    return Prefs::GetText(kSavedGame);
}
void SaveGame(std::string_view gameData) {
    Prefs::SetText(kSavedGame, gameData);
}
void ClearSaveGame() {
    Prefs::Delete(kSavedGame);
}
// An empty text counts as no game, whether it was saved so or nothing is stored.
bool HasSaveGame() {
    return !GetGameData().empty();
}

int LastMergeCount() {
    return Prefs::GetInt(kLastMergeCount);
}
void SetLastMergeCount(int count) {
    Prefs::SetInt(kLastMergeCount, count);
}
int MergeCount() {
    return Prefs::GetInt(kMergeCount);
}
void SetMergeCount(int count) {
    Prefs::SetInt(kMergeCount, count);
}
int BonusBankMergeCount() {
    return Prefs::GetInt(kBonusBank);
}
void SetBonusBankMergeCount(int count) {
    Prefs::SetInt(kBonusBank, count);
}
bool IsBattlePassBought() {
    return Flag(kPassBought);
}
void SetIsBattlePassBought(bool bought) {
    Prefs::SetInt(kPassBought, bought);
}

// Reads the preferences once in a run, then answers from the cache. After SetCurrentMergePass with
// 15 March this run returns the 15th, but the next run returns 1 March, as the day isn't stored.
DateTime CurrentMergePass() {
    if (!std::exchange(*m_CurrentMergePassInit, true)) {
        // One of the two keys alone makes no date, so it counts as no season.
        const bool stored = Prefs::Has(kSeasonMonth) && Prefs::Has(kSeasonYear);
        *m_CurrentMergePass =
            stored ? DateTime(Prefs::GetInt(kSeasonYear), Prefs::GetInt(kSeasonMonth), 1) : DateTime();
    }
    return *m_CurrentMergePass;
}

// Marks the cache as filled as well; otherwise the first CurrentMergePass after it would read the
// date back from the preferences and lose its day.
void SetCurrentMergePass(DateTime date) {
    *m_CurrentMergePassInit = true;
    *m_CurrentMergePass = date;
    Prefs::SetInt(kSeasonMonth, date.Month());
    Prefs::SetInt(kSeasonYear, date.Year());
}

void StartMergePassSeason(DateTime firstDay) {
    SetCurrentMergePass(firstDay);
    SetLastMergeCount(0);
    SetMergeCount(0);
    SetBonusBankMergeCount(0);
    SetIsBattlePassBought(false);
    // Levels count from 1, so this resets both tracks of levels 1 to 31, 62 flags in all.
    for (int level = 1; level <= kMergePassLevels; ++level) {
        SetMergePassClaim(true, level, false);
        SetMergePassClaim(false, level, false);
    }
}

bool IsMergePassClaim(bool free, int index) {
    return Flag(ClaimKey(free, index));
}
void SetMergePassClaim(bool free, int index, bool value) {
    Prefs::SetInt(ClaimKey(free, index), value);
}

std::string DisplayName() {
    return Prefs::GetText(kDisplayName);
}
void SetDisplayName(std::string_view name) {
    Prefs::SetText(kDisplayName, name);
}
std::string DisplayNameSafe() {
    // The drawn name is stored before it is returned, so later calls give the same one.
    if (DisplayName().empty()) SetDisplayName(GetRandomName());
    return DisplayName();
}
std::string GetRandomName() {
    // The number is padded to five digits: 42 gives "Player00042", well within
    // kLongestDisplayName.
    return fmt::format("Player{:05}", Random::Game().Int(0, 100'000));
}

std::string CountryCode() {
    return Prefs::GetText(kCountryCode);
}
void SetCountryCode(std::string_view code) {
    if (!code.empty()) Prefs::SetText(kCountryCode, code);
}
std::string Avatar() {
    return Prefs::GetText(kAvatar);
}
void SetAvatar(std::string_view name) {
    if (!name.empty()) Prefs::SetText(kAvatar, name);
}
bool CanShowInputNamePanel() {
    return Prefs::GetInt(kNamePanelShown) == 0;
}
void OnShowInputNamePanel() {
    Prefs::SetInt(kNamePanelShown, 1);
}

std::string ProviderNameGoogle() {
    return Prefs::GetText(kGoogle);
}
void SetProviderNameGoogle(std::string_view name) {
    Prefs::SetText(kGoogle, name);
}
std::string ProviderNameApple() {
    return Prefs::GetText(kApple);
}
void SetProviderNameApple(std::string_view name) {
    Prefs::SetText(kApple, name);
}

bool IsLoginedLB() {
    return Flag(kLoginLb);
}
void LoginLB() {
    Prefs::SetInt(kLoginLb, 1);
}
void NotLoginLB() {
    Prefs::SetInt(kLoginLb, 0);
}
bool UsedToSignInFacebook() {
    return Flag(kFacebook);
}
void OnSignInFacebook() {
    Prefs::SetInt(kFacebook, 1);
}
void OnSignOutFacebook() {
    Prefs::SetInt(kFacebook, 0);
}

DailyChallengeData& DailyChallenge() {
    return *DailyChallengeField ? **DailyChallengeField : DailyChallengeField->emplace();
}

void SetDailyChallenge(const nlohmann::ordered_json& json) {
    // The text must be stored first: emplace builds a new object, whose constructor reads this
    // key. It also destroys the old object, so iterators into its Progress() must not be kept
    // across this call.
    Prefs::SetText(DailyChallengeData::Key, json.dump());
    DailyChallengeField->emplace();
}

void DeleteDailyChallenge() {
    Prefs::Delete(DailyChallengeData::Key);
    // The new object finds nothing stored, starts afresh in the current month and saves that, so
    // the key exists again on return.
    DailyChallengeField->emplace();
}

void ClearSave() {
    for (const std::string_view key : kAccountKeys) Prefs::Delete(key);
    // The claims' keys are composed from track and level, so kAccountKeys can't list them.
    for (int level = 1; level <= kMergePassLevels; ++level) {
        for (const bool free : {true, false}) Prefs::Delete(ClaimKey(free, level));
    }
    // With the old season still cached, no new one would be stored, and the next start would wipe the pass.
    *m_CurrentMergePassInit = false;
    DeleteDailyChallenge();
    // The coins, boosters and pass are gone, so the list of grants held must go too:
    // AddMissingGrants skips listed ids and would not bring the paid goods back at a later sync.
    ForgetHeldGrants();
}

}  // namespace GameData
