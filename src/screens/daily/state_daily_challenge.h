#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "framework/ui/game_state.h"

class StateDailyChallengeCalendarItem;

/// The daily challenge's calendar: one month, its trophy, and the way into the selected day's game.
class StateDailyChallenge final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    static constexpr int kDaysInWeek = 7;
    /// Six blanks and 31 days at most.
    static constexpr int kCells = 37;

    void Layout() override;
    void LayCalendar(Object& card);
    void LayPlayButtons(Object& row);
    void OnStart() override;
    void OnFrame() override;
    /// At local midnight, shows and selects the new day, as a fresh opening would.
    void FollowTheDate();

    /// Shows the month of `target` and selects that day, or the day in cell `targetDate` unless that is -1.
    /// Unless forced, a month that lies outside the challenge changes nothing.
    void ReloadCalendar(DateTime target, bool force, int targetDate);
    void ShowDays(DateTime first, int offset);
    Routine EnterCoroutine(bool isAnim);

    void OnButtonCloseClicked();
    void OnButtonInfoClicked();
    void OnButtonPreviousClicked() { ReloadCalendar(CurrentDate.AddMonths(-1), false, -1); }
    void OnButtonNextClicked() { ReloadCalendar(CurrentDate.AddMonths(1), false, -1); }
    void OnCalendarClicked(const StateDailyChallengeCalendarItem& cell);
    void OnButtonPlayClicked();

    void ConfirmAndPlay();
    void WatchAdAndPlay();
    void Play();

    render::Label* TextCurrent = nullptr;
    render::Label* ProgressText = nullptr;
    Object* PreviousObject = nullptr;
    Object* NextObject = nullptr;
    render::Picture* TrophyImage = nullptr;
    ui::Group* TrophyEffect = nullptr;
    Object* PlayGo = nullptr;
    Object* CompleteGo = nullptr;
    Object* PlayAdGo = nullptr;
    ui::Button* PlayAdButton = nullptr;
    std::array<StateDailyChallengeCalendarItem*, kCells> CalendarList{};
    /// The selected day; the calendar's first moment until the first entry.
    DateTime CurrentDate;
    /// The date on which the calendar was last drawn.
    DateTime _drawnOn;
};
