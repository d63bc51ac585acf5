#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"

class DailyChallengeData;

/// The player's lasting state. Every call reads or writes the preferences at once.
namespace GameData {

// Coins and boosters. Spending adds a negative amount; a sum may fall below 0, and stops at the limits of
// int.

int GetGem();
void SetGem(int amount);
void IncreaseGem(int amount);
int BoosterHammerQuanlity();
void SetBoosterHammerQuantity(int amount);
void IncreaseHammeQuanlity(int amount);
int BoosterColorQuanlity();
void SetBoosterColorQuantity(int amount);
void IncreaseBoosterColorQuanlity(int amount);

// Settings and purchases

bool GetIsMusic();
void SetIsMusic(bool on);
bool GetIsSound();
void SetIsSound(bool on);
bool GetIsVibrate();
void SetIsViBrate(bool on);
bool IsRemoveAds();
void RemoveAd();
bool IsVIP();
void SetVIP(bool vip);

// Records and counts

/// The best score and the highest cube index of the endless mode. Only a greater value replaces either.
double GetHighestScore();
void SetHighestScore(double score);
int HighestNumberIndex();
void OnHighestIndexChange(int index);
/// Replaces the best score even with a lower one.
void PutBackHighestScore(double score);
/// Games played.
int GetStartGameCount();
void SetGameCount(int count);
void OnStartNewGame();
/// Returns to the app that asked for an interstitial.
int GetSessions();
void IncreaseSession();

// The saved running game

std::string GetGameData();
void SaveGame(std::string_view gameData);
void ClearSaveGame();
bool HasSaveGame();

// The Merge Pass

constexpr int kMergePassLevels = 31;

int LastMergeCount();
void SetLastMergeCount(int count);
/// The season's experience.
int MergeCount();
void SetMergeCount(int count);
int BonusBankMergeCount();
void SetBonusBankMergeCount(int count);
bool IsBattlePassBought();
void SetIsBattlePassBought(bool bought);
/// The running season, or DateTime() for none. Only its month and year outlast the run.
DateTime CurrentMergePass();
void SetCurrentMergePass(DateTime date);
/// Makes the season of `firstDay` the running one, with nothing earned, claimed or bought yet.
void StartMergePassSeason(DateTime firstDay);
/// `index` is the level, from 1.
bool IsMergePassClaim(bool free, int index);
void SetMergePassClaim(bool free, int index, bool value);

// The profile

/// The most characters that a name may have, typed or downloaded.
constexpr std::size_t kLongestDisplayName = 20;
std::string DisplayName();
void SetDisplayName(std::string_view name);
/// The name; a player without one is given a random name for good.
std::string DisplayNameSafe();
std::string GetRandomName();
/// The setters of these two ignore an empty text.
std::string CountryCode();
void SetCountryCode(std::string_view code);
std::string Avatar();
void SetAvatar(std::string_view name);
bool CanShowInputNamePanel();
void OnShowInputNamePanel();

// Sign-in

std::string ProviderNameGoogle();
void SetProviderNameGoogle(std::string_view name);
std::string ProviderNameApple();
void SetProviderNameApple(std::string_view name);
bool IsLoginedLB();
void LoginLB();
void NotLoginLB();
bool UsedToSignInFacebook();
void OnSignInFacebook();
void OnSignOutFacebook();

// The daily challenge

/// Read from the preferences when it is first asked for, and again by the two below.
DailyChallengeData& DailyChallenge();
/// Stores another document. Anything but an object with members starts the challenge afresh.
void SetDailyChallenge(const nlohmann::ordered_json& json);
void DeleteDailyChallenge();

/// Forgets the account's progress. The profile, the settings, ad removal and the highest cube stay.
void ClearSave();

}  // namespace GameData
