/*
 * Runs the month calendar of the daily challenge and starts the game of the selected day. Opening,
 * a change of date, the month arrows and a tap on a cell all go through ReloadCalendar, which
 * settles CurrentDate before the cells and the play buttons are set from it. A press on play goes
 * from ConfirmAndPlay through WatchAdAndPlay to Play, with a question first for a completed day
 * and an ad step that depends on whether the day is today.
 */
#include "screens/daily/state_daily_challenge.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "engine/ui/canvas.h"
#include "framework/date_time_extension.h"
#include "framework/ui/state_manager.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "screens/daily/calendar_item.h"
#include "screens/daily/state_daily_confirm.h"
#include "screens/trophy/trophy_controller.h"

using Kestrum::ExtensionMethods::DateTimeExtension::FirstOfMonth;

void StateDailyChallenge::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    // The clock may have been set back since the day was selected.
    ReloadCalendar(CurrentDate == DateTime() ? DateTime::Today() : std::min(CurrentDate, DateTime::Today()),
                   true, -1);
    Run(EnterCoroutine(isAnim));
}

void StateDailyChallenge::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    Canvas().SetEnabled(false);
}

void StateDailyChallenge::OnStart() {
    for (int i = 0; i < kCells; ++i) {
        CalendarList[i]->Index = i;
        CalendarList[i]->OnClickEvent = std::bind_front(&StateDailyChallenge::OnCalendarClicked, this);
    }
}

void StateDailyChallenge::OnFrame() {
    if (Canvas().IsLive()) FollowTheDate();
}

void StateDailyChallenge::FollowTheDate() {
    const DateTime today = DateTime::Today();
    if (today != _drawnOn) ReloadCalendar(today, true, -1);
}

void StateDailyChallenge::ReloadCalendar(DateTime target, bool force, int targetDate) {
    const DateTime today = DateTime::Today();
    const DateTime first = FirstOfMonth(target);
    const DateTime thisMonth = FirstOfMonth(today);
    // A clock that stands before the first month still has a month of its own to play.
    const DateTime startMonth = std::min(GameData::DailyChallenge().StartDate(), thisMonth);
    // Leaving here, ahead of the assignments below, keeps the selection and _drawnOn as they were.
    if (!force && (first < startMonth || first > thisMonth)) return;
    _drawnOn = today;

    // Weeks start on Monday: ISO weekday 1 gives offset 0, Sunday's 7 gives 6. In a month that
    // starts on a Wednesday the offset is 2, so cell 16 is day 16 - 2 + 1 = 15.
    const int offset = static_cast<int>(first.Weekday().iso_encoding()) - 1;
    if (targetDate != -1) target = DateTime(first.Year(), first.Month(), targetDate - offset + 1);
    // No future day may be selected: on 10 March, stepping on from 20 February lands on the 10th.
    CurrentDate = std::min(target, today);

    TextCurrent->SetText(fmt::format("{0} {1}", first.MonthName(), first.Year()));
    // The first test keeps AddMonths from stepping back past the calendar's first moment.
    PreviousObject->SetActive(first > DateTime() && first.AddMonths(-1) >= startMonth);
    NextObject->SetActive(first < thisMonth);
    TrophyImage->sprite = TrophyController::I().TrophySpriteList[first.Month() - 1];
    ShowDays(first, offset);

    const bool complete = GameData::DailyChallenge().IsProgressComplete(CurrentDate);
    // Exactly one of the three shows. CurrentDate is never later than today here, so the last one
    // stands for past days still to be completed.
    CompleteGo->SetActive(complete);
    PlayGo->SetActive(!complete && CurrentDate == today);
    PlayAdGo->SetActive(!complete && CurrentDate != today);
}

void StateDailyChallenge::ShowDays(DateTime first, int offset) {
    const DailyChallengeData& data = GameData::DailyChallenge();
    const DateTime today = DateTime::Today();
    const int days = DateTime::DaysInMonth(first.Year(), first.Month());

    // Months differ in offset and length, so a cell left over from the month shown before must not
    // stay. The highest index used below is 6 + 31 - 1 = 36, the last cell.
    for (StateDailyChallengeCalendarItem* cell : CalendarList) cell->GetObject().SetActive(false);
    for (int number = 1; number <= days; ++number) {
        const DateTime date(first.Year(), first.Month(), number);
        StateDailyChallengeCalendarItem::Day day{
            .number = number, .future = date > today, .selected = date == CurrentDate};
        data.GetProgressStatus(date, day.progress, day.goal);
        CalendarList[offset + number - 1]->Show(day);
    }

    const int completed = data.GetProgressMonth(first);
    TrophyEffect->SetEnabled(completed < days);
    ProgressText->SetText(fmt::format("{0}/{1}", completed, days));
}

Routine StateDailyChallenge::EnterCoroutine(bool isAnim) {
    if (GameData::DailyChallenge().InfoShowed()) co_return;
    if (isAnim) {
        co_await RealSeconds(durationIn);
        co_await NextFrame();
    }
    // The player may have left the screen during the wait.
    if (Showed) OnButtonInfoClicked();
}

void StateDailyChallenge::OnButtonCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateDailyChallenge::OnButtonInfoClicked() {
    StateManager::I().LoadPopup("DailyChallengeInfo", true);
}

void StateDailyChallenge::OnCalendarClicked(const StateDailyChallengeCalendarItem& cell) {
    ReloadCalendar(CurrentDate, false, cell.Index);
}

void StateDailyChallenge::OnButtonPlayClicked() {
    // The press may come in the very frame in which the date turns.
    FollowTheDate();
    ConfirmAndPlay();
}

void StateDailyChallenge::ConfirmAndPlay() {
    if (!GameData::DailyChallenge().IsProgressComplete(CurrentDate)) return WatchAdAndPlay();
    *StateDailyConfirm::Callback = Owned(this, [this] { WatchAdAndPlay(); });
    // The callback is stored before this, so that it is in place when the popup opens.
    StateManager::I().LoadPopup("DailyConfirm", true);
}

void StateDailyChallenge::WatchAdAndPlay() {
    // An ad can end well after the press, so whether this screen is still in front is asked only
    // when the game is about to start.
    const auto play = [this] {
        if (IsInFront()) Play();
    };
    if (CurrentDate != DateTime::Today()) return WatchVideo("daily_play", play);
    const AdsManager& ads = AdsManager::I();
    AfterInterstitial(!ads.IsAdsRemoved() && ads.IsInterstitialAvailabie(), "daily_play", play);
}

void StateDailyChallenge::Play() {
    // A day at 0 counts as played, unlike one at -1, so its cell shows the face even if no score
    // follows.
    GameData::DailyChallenge().SetProgress(CurrentDate, 0);
    StateManager::I().ExitPopUpAll(true);
    GameManager::I().Play(std::make_unique<GameActiveData_DailyChallenge>(CurrentDate));
}
