#pragma once

#include <nlohmann/json_fwd.hpp>

/// The player's state as the cloud keeps it: the whole of it (Data), and a summary to compare (Meta).
namespace GameData {

/// The results of CompareCloudSave.
constexpr int kUpload = -1;
constexpr int kLevel = 0;
constexpr int kDownload = 1;

/// The side with more games is ahead, or else the one whose running game has the higher score. Throws
/// std::runtime_error when the summary is malformed.
int CompareCloudSave(const nlohmann::ordered_json& meta);

nlohmann::ordered_json GetCloudMeta();
nlohmann::ordered_json GetCloudSave();

/// Replaces the local state. Throws std::runtime_error, with nothing changed, when the data is malformed.
/// `account` is the id of the account whose data it is.
void ApplyCloudSave(const nlohmann::ordered_json& data, std::string_view account);

/// What a purchase can bring that the cloud save holds.
struct PaidGoods {
    int coins = 0;
    int hammers = 0;
    int colors = 0;
    bool pass = false;
};
PaidGoods PaidGoodsHeld();

/// Keeps what a purchase on this device has brought: the goods from `before` to now. The cloud document lists
/// the purchases that its goods include, and a download adds those of this device that it lacks: those made
/// as a guest, and those of the `account` that was signed in, or empty for a guest.
void RecordPaidGrant(const PaidGoods& before, std::string_view account);
/// After a sync of that account: the purchases made here as a guest are in its data now, and in no other's.
void ClaimPaidGrants(std::string_view account);
/// A purchase of this device, or one that a download has added, is yet to reach the cloud.
bool HasUnsentPaidGrants();
void SetPaidGrantsSent();
/// With the account's data, at a sign-out: another account must not receive them.
void ForgetPaidGrants();

/// From a sign-in until a sync has succeeded: the account may hold what this device has never seen.
bool AwaitsFirstSync();
void SetAwaitsFirstSync(bool awaits);

}  // namespace GameData
