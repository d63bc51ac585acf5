/*
 * Builds a yes-or-no pop-up and passes a Yes on to the action that its opener stored in Callback.
 * The opener has to set Callback before the answer is given; No closes the pop-up without running
 * it.
 */
#include "screens/daily/state_daily_confirm.h"

#include "engine/tween/tween.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/wiring.h"

// Emptying the callback keeps an action left by one opener from being run for the next.
void StateDailyConfirm::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    *Callback = nullptr;
}

void StateDailyConfirm::Layout() {
    Object& panel = LayDialog("Play again?", 540);
    kit::Art(panel, {At::Top, {0, -156}, {130, 130}}, "tick_badge");
    kit::Paragraph(panel, {At::Top, {0, -292}, {510, 110}},
                   "You have already completed this day. Play it once more?");
    WIRE(kit::Button(panel, {At::Bottom, {-135, 104}, {250, 112}}, palette::Slate, "No"), OnNoClicked);
    WIRE(kit::Button(panel, {At::Bottom, {135, 104}, {250, 112}}, palette::Green, "Yes"), OnYesClicked);
}

void StateDailyConfirm::OnYesClicked() {
    // OnExit empties Callback, so the action is copied before the pop-up is told to close.
    const std::function<void()> action = *Callback;
    StateManager::I().ExitPopUp();
    // With no action set, Yes merely closes the pop-up. Otherwise the copy runs 0.1 seconds later
    // on the real clock.
    if (action) tween::Delay(this, Clock::Real, 0.1f, action);
}

void StateDailyConfirm::OnNoClicked() {
    StateManager::I().ExitPopUp();
}
