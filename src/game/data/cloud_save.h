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

/// Replaces the local state, but for what was bought with money that it lacks, which the account's grants
/// bring. Throws std::runtime_error, with nothing changed, when the data is malformed.
void ApplyCloudSave(const nlohmann::ordered_json& data);

/// From a sign-in until a sync has succeeded: the account may hold what this device has never seen.
bool AwaitsFirstSync();
void SetAwaitsFirstSync(bool awaits);

}  // namespace GameData
