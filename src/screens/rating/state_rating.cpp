/*
 * Decides when the rating pop-up may show, and stamps its opening so that the next one has to
 * wait.
 */
#include "screens/rating/state_rating.h"

#include "framework/ui/state_manager.h"
#include "game/data/time_from_event_helper.h"
#include "screens/rating/rating_cotroller.h"

bool StateRating::CanShowRating() {
    return !RatingCotroller::isRated() && TimeFromEventHelper::MeetConditionToExecuteNextEvent(key);
}

void StateRating::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    TimeFromEventHelper::OnEventExecute(key);
}

void StateRating::OnRateClicked() {
    // Closes this pop-up and loads the next one before the store page opens.
    OnLaterClicked();
    RatingCotroller::Rate();
}

void StateRating::OnLaterClicked() {
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("Compliment", true);
}
