#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"

/// The best score of every day played in the daily challenge. Each change is stored at once. Dates are
/// midnights. The one instance is GameData::DailyChallenge().
class DailyChallengeData {
public:
    static constexpr std::string_view Key = "DailyChallenge";

    DailyChallengeData() { ReloadData(); }

    /// Whether the how-to has been shown.
    bool InfoShowed() const { return _infoShowed; }
    /// The first day of the first month that the calendar may show.
    DateTime StartDate() const { return _startDate; }
    /// Each day once, in the order in which they were first played.
    const std::vector<std::pair<DateTime, int>>& Progress() const { return _progress; }

    /// Reads the stored document; without a usable one, starts afresh.
    void ReloadData();
    /// Starts afresh in the current month, and stores that.
    void ReloadDataByConfig();
    void ReloadDataByData(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToCache() const;
    void Save() const;

    /// -1 for a day that was never played.
    int GetProgress(DateTime date) const;
    void GetProgressStatus(DateTime date, int& progress, int& goal) const;
    static int GoalOf(DateTime date);
    bool IsProgressComplete(DateTime date) const;
    /// Only a higher score replaces the day's.
    void SetProgress(DateTime date, int value);
    /// The number of completed days in the date's month.
    int GetProgressMonth(DateTime date) const;
    void ShowInfo();

private:
    /// Whether that was more than the day had.
    bool Raise(DateTime date, int value);

    bool _infoShowed = false;
    DateTime _startDate;
    std::vector<std::pair<DateTime, int>> _progress;
};
