#pragma once

#include <functional>

#include "theme/kit.h"

/// One cell of the calendar's grid.
class StateDailyChallengeCalendarItem final : public Component {
public:
    struct Day {
        int number;
        bool future;
        bool selected;
        /// -1 for a day that was never played.
        int progress;
        int goal;
    };

    /// The cell's place in the grid.
    int Index = 0;
    std::function<void(StateDailyChallengeCalendarItem&)> OnClickEvent;

    void Layout();
    void Show(const Day& day);

private:
    static constexpr Color DateNormalColor = palette::Ink;
    static constexpr Color DateSelectedColor = palette::Violet.Darker(0.2f);
    static constexpr Color DateDisableColor = palette::SoftInk.WithAlpha(0.45f);

    void OnButtonClicked();

    render::Label* DateText = nullptr;
    Object* FillObject = nullptr;
    Object* SelectObject = nullptr;
    render::Image* ImageFill = nullptr;
    ui::Button* ButtonSelect = nullptr;
    Object* CompleteObject = nullptr;
};
