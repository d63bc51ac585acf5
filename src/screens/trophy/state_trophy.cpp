/*
 * Shows a year of monthly trophies with the progress of each month. OnStart gives the items their
 * pictures and names, and ReloadTrophyUI sets what depends on the year: which items show, their
 * progress and the arrows. Entering opens the current year.
 */
#include "screens/trophy/state_trophy.h"

#include <fmt/format.h>

#include "framework/date_time_extension.h"
#include "framework/ui/state_manager.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"

using Kestrum::ExtensionMethods::DateTimeExtension::FirstOfMonth;

void StateTrophyItem::SetMonth(int month) {
    // Months count from 1 and the list from 0. The year 1 below is arbitrary, as just the month's
    // name is used.
    IconImage->sprite = TrophyController::I().TrophySpriteList[month - 1];
    NameText->SetText(DateTime(1, month, 1).MonthName());
}

// With 30 of 31 days the item is grey and shows "30/31"; with 31 of 31 it shows the tick instead.
void StateTrophyItem::SetProgress(int completed, int days) {
    IconEffect->SetEnabled(completed < days);
    CompleteObject->SetActive(completed == days);
    ProgressObject->SetActive(completed < days);
    ProgressText->SetText(fmt::format("{0}/{1}", completed, days));
}

void StateTrophy::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    // Forced, so the page is filled in even when no month can be shown yet.
    ReloadTrophyUI(FirstOfMonth(DateTime::Today()), true);
    Select(TypeOfSelection::Trophy, false);
}

void StateTrophy::Select(TypeOfSelection type, bool /*anim*/) {
    SelectionType = type;
    TrophyGo->SetActive(type == TypeOfSelection::Trophy);
}

void StateTrophy::OnStart() {
    for (int month = 1; month <= TrophyController::kMonths; ++month) TrophyList[month - 1]->SetMonth(month);
}

void StateTrophy::ReloadTrophyUI(DateTime target, bool force) {
    const DailyChallengeData& data = GameData::DailyChallenge();
    const DateTime start = data.StartDate();
    const DateTime thisMonth = FirstOfMonth(DateTime::Today());
    // With a start in November 2023 and today in February 2024, 2023 and 2024 have months, while
    // 2022 and 2025 do not. A start after this month leaves every year without any.
    const auto hasMonths = [&](int year) {
        return start <= thisMonth && start.Year() <= year && year <= thisMonth.Year();
    };
    const int year = target.Year();
    if (!force && !hasMonths(year)) return;

    // Stored after the check, so a refused year does not move the date that the arrows count from.
    TrophySelectDate = target;
    YearText->SetText(std::to_string(year));
    PreviousObject->SetActive(hasMonths(year - 1));
    NextObject->SetActive(hasMonths(year + 1));
    for (int month = 1; month <= TrophyController::kMonths; ++month) {
        const DateTime first(year, month, 1);
        StateTrophyItem& item = *TrophyList[month - 1];
        // Future months and those before the start are hidden: in February 2024, that year's page
        // shows at most two items.
        item.GetObject().SetActive(start <= first && first <= thisMonth);
        item.SetProgress(data.GetProgressMonth(first), DateTime::DaysInMonth(year, month));
    }
}

void StateTrophy::OnButtonCloseClicked() {
    StateManager::I().ExitPopUp();
}
