/*
 * Runs the screens: one base state and a stack of pop-ups over it. The public calls check a
 * request and start a routine, which raises the shield, changes the stack or the state, and lowers
 * the shield at its end. Opening a pop-up stops game time, and FinishClosing lets it go on once
 * the stack is empty. Changes to the stack, the state or a screen's visibility only set
 * needCheckIAPButton; OnFrame then settles which screen may start purchases.
 */
#include "framework/ui/state_manager.h"

#include <algorithm>

#include "ads/remove_ad_button_controller.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/game_state.h"
#include "framework/ui/game_time.h"
#include "framework/ui/sorting_order.h"
#include "game/piggy/piggy_bank_button.h"
#include "online/firebase_remote_config_mgr.h"

namespace {

constexpr std::string_view kGame = "Game";
constexpr double kCloseAllSeconds = 0.4;
constexpr double kChangeStateSeconds = 0.3;

GameState* FindByName(const std::vector<GameState*>& screens, std::string_view name) {
    const auto found = std::ranges::find(screens, name, &GameState::Name);
    return found == screens.end() ? nullptr : *found;
}

int OrderOf(const GameState* screen) {
    return screen->Canvas().SortingOrder();
}

}  // namespace

void StateManager::OnCreate() {
    // Only direct children of the scene are looked at, so a screen nested deeper would not be
    // registered.
    for (const auto& object : Scenes::Active().Children()) {
        if (auto* screen = object->Get<GameState>())
            (OrderOf(screen) == order::Game ? states : popups).push_back(screen);
    }
    CoinHolders = Scenes::Active().FindAllBelow<CoinHolder>();
    PiggyBankButtons = Scenes::Active().FindAllBelow<PiggyBankButton>();

    Object& shield = GetObject().AddChild("Shield");
    shield.Add<ui::Canvas>(order::Shield);
    Shield = &shield.Add<ui::TouchArea>();
}

void StateManager::OnStart() {
    for (GameState* state : states) Register(*state);
    for (GameState* popup : popups) Register(*popup);
    // Lowest order first. Screens of equal order keep the order of registration, base states
    // before pop-ups.
    std::ranges::stable_sort(orderedStateList, {}, OrderOf);

    // Must follow the registration, which switches every canvas off.
    _currentGameState = FindStateByName(kGame);
    if (_currentGameState) {
        _currentGameState->Reveal();
        _currentGameState->OnEnter(false);
    }
    needCheckIAPButton = true;
    // Comes before the first pop-up is loaded, because opening one raises the shield again.
    DisableShield();
    LoadPopup("Home", false);
}

void StateManager::OnFrame() {
    // Real time, so the cool-down also runs while a pop-up holds game time at 0.
    intersGeneralTimeCounter += Time::RealDelta();
    if (Input::WentDown(Key::Escape) && Front()) Front()->OnKeyBack();
    // However many changes have set the flag since the last frame, they cost one check. The flag
    // is cleared first, so a change made during the check asks for another in the next frame.
    if (std::exchange(needCheckIAPButton, false)) CheckIAPButton();
}

void StateManager::LoadPopup(std::string_view name, bool isAnim) {
    RefreshCounters();
    // A name can be on the stack only once. The counters above are refreshed even when the request
    // ends here.
    if (FindByName(_showingPopups, name)) return;
    GameState* popup = FindPopupByName(name);
    if (!popup) return Log::Warning("[StateManager] No pop-up is named \"{}\"", name);
    Run(CROpen(*popup, isAnim));
}

void StateManager::ExitPopUp() {
    RefreshCounters();
    if (HasPopupToClose()) Run(CRClose(*_showingPopups.back()));
}

void StateManager::ExitPopUpAll(bool anim) {
    if (HasPopupToClose()) Run(CRCloseAll(_showingPopups, anim));
}

void StateManager::LoadState(std::string_view name) {
    // Set while a pop-up opens or the state changes, but not while a pop-up closes.
    if (_isBusy) return;
    if (CurrentStateName() == name) return Log::Error("{}", name);
    GameState* next = FindStateByName(name);
    if (!next) return Log::Warning("[StateManager] No state is named \"{}\"", name);
    Run(CRChangeState(*next));
}

Routine StateManager::CROpen(GameState& popup, bool isAnim) {
    _isBusy = true;
    Time::SetScale(0);
    EnableShield();
    popup.Reveal();
    // From here on Front and IsCovered take the pop-up into account, before its entrance has
    // played.
    _showingPopups.push_back(&popup);
    needCheckIAPButton = true;
    // Guarded, so that a screen that fails does not leave the shield up for good.
    Guarded([&] { popup.OnEnter(isAnim); });
    co_await RealSeconds(popup.durationIn);
    _isBusy = false;
    DisableShield();
}

Routine StateManager::CRClose(GameState& popup) {
    EnableShield();
    Guarded([&] { popup.OnExit(true); });
    // Off the stack before the wait, so that Front already gives the screen beneath and a second
    // ExitPopUp closes the next pop-up, not this one again.
    TakeOffStack(popup);
    co_await RealSeconds(popup.durationOut);
    FinishClosing();
}

// Takes the list by value: TakeOffStack erases from _showingPopups during the loop, and a pop-up
// opened during the wait is not in the copy and so stays open. The list must not be empty, which
// ExitPopUpAll checks.
Routine StateManager::CRCloseAll(std::vector<GameState*> closing, bool anim) {
    EnableShield();
    GameState& top = *closing.back();
    for (GameState* popup : closing) {
        // The lower pop-ups vanish at once, so that the exit of the top one does not uncover them.
        if (popup != &top) popup->Canvas().SetEnabled(false);
    }
    if (anim) {
        Guarded([&] { top.OnExit(true); });
        co_await RealSeconds(kCloseAllSeconds);
    }
    for (GameState* popup : closing) {
        TakeOffStack(*popup);
        popup->Canvas().SetEnabled(false);
    }
    FinishClosing();
}

Routine StateManager::CRChangeState(GameState& next) {
    _isBusy = true;
    EnableShield();
    GameState& last = *_currentGameState;
    next.Reveal();
    // The next screen enters before the last one leaves, so both are up during the wait. Game
    // itself enters without animation.
    Guarded([&] { next.OnEnter(next.Name() != kGame); });
    Guarded([&] { last.OnExit(true); });
    co_await RealSeconds(kChangeStateSeconds);
    // Game keeps its canvas enabled beneath whichever state replaces it.
    if (last.Name() != kGame) last.Canvas().SetEnabled(false);
    _isBusy = false;
    // Changes only after the wait; until then CurrentStateName still gives the old state, and
    // _isBusy keeps a second change out.
    _currentGameState = &next;
    needCheckIAPButton = true;
    DisableShield();
}

GameState* StateManager::FindPopupByName(std::string_view name) const {
    return FindByName(popups, name);
}

GameState* StateManager::FindStateByName(std::string_view name) const {
    return FindByName(states, name);
}

const std::string& StateManager::CurrentStateName() const {
    // Needs a current state, which OnStart sets when it finds one named Game.
    return _currentGameState->Name();
}

void StateManager::EnableShield() {
    Shield->SetEnabled(true);
}

void StateManager::DisableShield() {
    Shield->SetEnabled(false);
}

bool StateManager::CanShowInterGeneral() const {
    return intersGeneralTimeCounter > *FirebaseRemoteConfigMgr::timeBetween2IntersGeneral;
}

void StateManager::UpdateCoinHolders() {
    for (CoinHolder* holder : CoinHolders) holder->UpdateCoinQuanlity();
}

void StateManager::UpdatePiggyBankButton() {
    for (PiggyBankButton* button : PiggyBankButtons) button->UpdateProgress();
}

void StateManager::OnGameStateVisibleChanged(GameState& /*state*/, bool /*status*/) {
    needCheckIAPButton = true;
}

void StateManager::CheckIAPButton() {
    const GameState* topmost = TopmostOpenScreen();
    // Goes through all registered screens, so the one that was topmost before is switched off in
    // the same pass.
    for (GameState* screen : orderedStateList) screen->SetIAPActive(screen == topmost);
}

void StateManager::Register(GameState& screen) {
    screen.Init();
    screen.Canvas().SetEnabled(false);
    screen.OnVisibleChangedEvent.Add(this, std::bind_front(&StateManager::OnGameStateVisibleChanged, this));
    orderedStateList.push_back(&screen);
}

void StateManager::RefreshCounters() {
    UpdateCoinHolders();
    UpdatePiggyBankButton();
}

bool StateManager::HasPopupToClose() const {
    if (_showingPopups.empty()) Log::Warning("NO CURRENT POP-UP");
    return !_showingPopups.empty();
}

void StateManager::TakeOffStack(GameState& popup) {
    std::erase(_showingPopups, &popup);
    needCheckIAPButton = true;
}

void StateManager::FinishClosing() {
    // Looks at the stack as it is after the wait: if another pop-up was opened meanwhile, the game
    // is not entered and time stays stopped.
    if (_showingPopups.empty()) {
        RemoveAdButtonController::I().EnterGame();
        GameTime::ResumeIfUncovered();
    } else {
        Time::SetScale(0);
    }
    DisableShield();
}

// By the stack rather than by `Showed`, which several screens never set or never clear.
GameState* StateManager::TopmostOpenScreen() const {
    GameState* topmost = nullptr;
    for (GameState* popup : _showingPopups) {
        // With orders 100, 500 and 300 on the stack, the one with 500 wins, though it is not the
        // last opened. Between equals, >= picks the later. A pop-up whose canvas is already off is
        // passed over.
        if (popup->Canvas().IsEnabled() && (!topmost || OrderOf(popup) >= OrderOf(topmost))) topmost = popup;
    }
    return topmost ? topmost : _currentGameState;
}
