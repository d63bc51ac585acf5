/*
 * Steers the pages of the explanation and marks it as seen on opening, which stops the calendar
 * from opening it by itself again.
 */
#include "screens/daily/state_daily_challenge_info.h"

#include "engine/tween/tween.h"
#include "framework/ui/state_manager.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"

void StateDailyChallengeInfo::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    GameData::DailyChallenge().ShowInfo();
}

void StateDailyChallengeInfo::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    // Once it has faded out, back to the first page for the next time.
    tween::Delay(this, Clock::Real, 0.2f, [&pages = HorizontalScrollSnap->GetObject()] {
        pages.SetActive(false);
        pages.SetActive(true);
    });
}

void StateDailyChallengeInfo::OnStart() {
    HorizontalScrollSnap->PageChanged.Add(this, [this](int) { OnSelectionPageChanged(); });
    // No page has turned yet, so the buttons are set once by hand.
    OnSelectionPageChanged();
}

void StateDailyChallengeInfo::OnButtonNextClicked() {
    HorizontalScrollSnap->TurnTo(HorizontalScrollSnap->Page() + 1);
}

void StateDailyChallengeInfo::OnButtonOKClicked() {
    StateManager::I().ExitPopUp();
}

void StateDailyChallengeInfo::OnSelectionPageChanged() {
    // Pages count from 0: of four, page 3 is the last. There ButtonNext gives way to ButtonOk, so
    // it cannot be pressed to turn past the end.
    const bool onLastPage = HorizontalScrollSnap->Page() == HorizontalScrollSnap->PageCount() - 1;
    ButtonNext->GetObject().SetActive(!onLastPage);
    ButtonOk->GetObject().SetActive(onLastPage);
}
