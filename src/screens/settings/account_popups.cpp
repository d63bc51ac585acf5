/*
 * Handles the answers of two account pop-ups. The sign-in one passes the work to the settings
 * screen's handlers and closes itself; the deletion one reports yes or no to a callback that its
 * opener sets.
 */
#include "screens/settings/account_popups.h"

#include "framework/action_extension.h"
#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "screens/settings/state_setting.h"

void StateSuggestLogin::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    ButtonApple->GetObject().SetActive(false);
}

void StateSuggestLogin::OnCloseClick() {
    StateManager::I().ExitPopUpAll(true);
    GameManager::I().Play(std::make_unique<GameActiveData_Normal>());
}

// Only closes the pop-up, and starts neither a sign-in nor a game.
void StateSuggestLogin::OnLoginClicked() {
    StateManager::I().ExitPopUp();
}

void StateSuggestLogin::OnGoogleClicked() {
    StateManager::I().StateSetting->OnGoogleClicked();
    StateManager::I().ExitPopUp();
}

void StateSuggestLogin::OnAppleClicked() {
    StateManager::I().StateSetting->OnAppleClicked();
    StateManager::I().ExitPopUp();
}

void StateDeleteAccountConfirm::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    Result = 0;
}

void StateDeleteAccountConfirm::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    Callback = nullptr;
}

void StateDeleteAccountConfirm::Answer(int result) {
    Result = result;
    // Taken out first, because OnExit clears Callback and closing the pop-up would lose it. The
    // opener is told last, once the pop-up has been asked to close.
    const auto callback = std::exchange(Callback, nullptr);
    StateManager::I().ExitPopUp();
    Kestrum::ActionExtension::Execute(callback, result);
}
