#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "framework/ui/game_state.h"
#include "screens/trophy/trophy_controller.h"

/// One month's place on the shelves.
class StateTrophyItem final : public Component {
public:
    void Layout();
    void SetMonth(int month);
    void SetProgress(int completed, int days);

private:
    render::Picture* IconImage = nullptr;
    ui::Group* IconEffect = nullptr;
    render::Label* NameText = nullptr;
    Object* ProgressObject = nullptr;
    render::Label* ProgressText = nullptr;
    Object* CompleteObject = nullptr;
};

/// The trophies of one year, for the months that the daily challenge has had.
class StateTrophy final : public GameState {
public:
    enum class TypeOfSelection { Trophy, Event };

    void OnEnter(bool isAnim) override;

    /// Only the trophies have a page.
    void Select(TypeOfSelection type, bool anim);
    void OnButtonSelectTrophyClicked() { Select(TypeOfSelection::Trophy, true); }

private:
    void Layout() override;
    void OnStart() override;

    /// Shows the year of `target`. Unless forced, a year without a month to show changes nothing.
    void ReloadTrophyUI(DateTime target, bool force);

    void OnButtonPreviousClicked() {
        ReloadTrophyUI(TrophySelectDate.AddMonths(-TrophyController::kMonths), false);
    }
    void OnButtonNextClicked() {
        ReloadTrophyUI(TrophySelectDate.AddMonths(TrophyController::kMonths), false);
    }
    void OnButtonCloseClicked();

    Object* PreviousObject = nullptr;
    Object* NextObject = nullptr;
    Object* TrophyGo = nullptr;
    render::Label* YearText = nullptr;
    std::array<StateTrophyItem*, TrophyController::kMonths> TrophyList{};
    TypeOfSelection SelectionType = TypeOfSelection::Trophy;
    DateTime TrophySelectDate;
};
