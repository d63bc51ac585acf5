/*
 * Declares the popup that explains the rules: a paged view, with ButtonNext and ButtonOk taking
 * turns according to the page that is showing.
 */
#pragma once

#include "framework/ui/game_state.h"

/// How the daily challenge works, in a few pages.
class StateDailyChallengeInfo final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    void Layout() override;
    void OnStart() override;

    void OnButtonNextClicked();
    void OnButtonOKClicked();
    void OnSelectionPageChanged();

    ui::PagedView* HorizontalScrollSnap = nullptr;
    ui::Button* ButtonNext = nullptr;
    ui::Button* ButtonOk = nullptr;
};
