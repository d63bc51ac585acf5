/*
 * Keeps the best score of each played day in memory, and the whole record as one JSON text in the
 * preferences. Loading and playing both pass through Raise, which lets a day's score only grow, so
 * a day listed twice in a document ends as one entry with the higher score. The setters write the
 * document only when something has changed, while a reload from given data stores nothing itself.
 */
#include "game/data/daily_challenge_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"
#include "framework/date_time_extension.h"
#include "framework/json_extension.h"
#include "game/constant.h"

using namespace Kestrum::ExtensionMethods::JSONExtension;

namespace {

using Entry = std::pair<DateTime, int>;

// Below 0, so that a first score of 0 still counts as a rise and gets its entry.
constexpr int kNeverPlayed = -1;

}  // namespace

void DailyChallengeData::ReloadData() {
    const Json stored = Parse(Prefs::GetText(Key, "{}"));
    if (stored.is_object() && !stored.empty()) return ReloadDataByData(stored);
    ReloadDataByConfig();
}

void DailyChallengeData::ReloadDataByConfig() {
    _infoShowed = false;
    _startDate = Kestrum::ExtensionMethods::DateTimeExtension::FirstOfMonth(DateTime::Today());
    _progress.clear();
    Save();
}

void DailyChallengeData::ReloadDataByData(const Json& json) {
    _infoShowed = GetBool(json, "InfoShowed", false);
    _startDate = GetDateTime(json, "StartDate", {});
    _progress.clear();
    const auto days = json.find("Progress");
    // ToCache writes no list when no day was played, so a document without one is still usable and
    // keeps its start date.
    if (days == json.end() || !days->is_array()) return;
    for (const Json& day : *days) Raise(GetDateTime(day, "Date", {}), GetInt(day, "Progress", 0));
}

Json DailyChallengeData::ToCache() const {
    Json json;
    SetBool(json, "InfoShowed", _infoShowed);
    SetDateTime(json, "StartDate", _startDate);
    for (const auto& [date, score] : _progress) {
        Json& day = json["Progress"].emplace_back();
        SetDateTime(day, "Date", date);
        SetInt(day, "Progress", score);
    }
    return json;
}

void DailyChallengeData::Save() const {
    Prefs::SetText(Key, ToCache().dump());
}

int DailyChallengeData::GetProgress(DateTime date) const {
    const auto entry = std::ranges::find(_progress, date, &Entry::first);
    return entry == _progress.end() ? kNeverPlayed : entry->second;
}

void DailyChallengeData::GetProgressStatus(DateTime date, int& progress, int& goal) const {
    progress = GetProgress(date);
    goal = GoalOf(date);
}

int DailyChallengeData::GoalOf(DateTime date) {
    // The table begins with Sunday: c_encoding gives 0 for it and 6 for Saturday.
    return Constant::SCORE_REQUIRE[date.Weekday().c_encoding()];
}

bool DailyChallengeData::IsProgressComplete(DateTime date) const {
    return GetProgress(date) >= GoalOf(date);
}

void DailyChallengeData::SetProgress(DateTime date, int value) {
    if (Raise(date, value)) Save();
}

int DailyChallengeData::GetProgressMonth(DateTime date) const {
    int complete = 0;
    for (int day = DateTime::DaysInMonth(date.Year(), date.Month()); day >= 1; --day) {
        if (IsProgressComplete({date.Year(), date.Month(), day})) ++complete;
    }
    return complete;
}

void DailyChallengeData::ShowInfo() {
    if (!std::exchange(_infoShowed, true)) Save();
}

bool DailyChallengeData::Raise(DateTime date, int value) {
    // With 300 held, 250 and 300 change nothing and 320 replaces it; a day not yet listed is
    // appended.
    if (GetProgress(date) >= value) return false;
    const auto entry = std::ranges::find(_progress, date, &Entry::first);
    (entry == _progress.end() ? _progress.emplace_back() : *entry) = {date, value};
    return true;
}
