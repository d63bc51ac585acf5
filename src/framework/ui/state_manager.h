#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"

class CoinHolder;
class GameState;
class PiggyBankButton;
class StateDeleteAccountConfirm;
class StateGame;
class StateHome;
class StateLeaderboard;
class StateMergePass;
class StateSetting;
class StateShop;
class StateSpecialOffer;
class StateSpecialOfferCheaper;

namespace ui {
class TouchArea;
}

/// The screen machine: one base state, and a stack of pop-ups that go by their objects' names. Game time
/// stands still while a pop-up is open, and a shield takes every touch while one opens or closes.
class StateManager final : public Kestrum::SingletonMono<StateManager> {
public:
    /// Gathered from the scene in the creation step.
    std::vector<PiggyBankButton*> PiggyBankButtons;
    std::vector<CoinHolder*> CoinHolders;
    std::vector<GameState*> states;
    std::vector<GameState*> popups;
    /// Takes every touch while it is enabled.
    ui::TouchArea* Shield = nullptr;

    /// The screens that others work with directly. The scene's table of screens sets them.
    ::StateGame* StateGame = nullptr;
    ::StateHome* StateHome = nullptr;
    ::StateShop* StateShop = nullptr;
    ::StateSetting* StateSetting = nullptr;
    ::StateLeaderboard* StateLeaderboard = nullptr;
    StateMergePass* MergePass = nullptr;
    StateDeleteAccountConfirm* DeleteAccountConfirm = nullptr;
    ::StateSpecialOffer* StateSpecialOffer = nullptr;
    ::StateSpecialOfferCheaper* StateSpecialOfferCheaper = nullptr;

    /// Opens a pop-up on top of the stack, unless it is on the stack already.
    void LoadPopup(std::string_view name, bool isAnim);
    /// Closes the top pop-up. It is off the stack at once.
    void ExitPopUp();
    /// Closes the pop-ups that are open now. With `anim` the top one runs its exit, and all stay on the stack
    /// for 0.4 s more; without, none runs its exit.
    void ExitPopUpAll(bool anim);
    /// Changes the base state. Ignored while a pop-up opens or another change is under way.
    void LoadState(std::string_view name);

    /// Null when no screen has that name.
    GameState* FindPopupByName(std::string_view name) const;
    GameState* FindStateByName(std::string_view name) const;
    const std::string& CurrentStateName() const;
    /// The stack; the last is the top.
    const std::vector<GameState*>& ShowingPopups() const { return _showingPopups; }
    /// The top pop-up, or the base state when there is none.
    GameState* Front() const { return _showingPopups.empty() ? _currentGameState : _showingPopups.back(); }

    void EnableShield();
    void DisableShield();

    /// Whether the cool-down of the interstitials between screens is over.
    bool CanShowInterGeneral() const;
    void ResetInterGeneralTimerCounter() { intersGeneralTimeCounter = 0; }
    float IntersGeneralTimeCounter() const { return intersGeneralTimeCounter; }

    void UpdateCoinHolders();
    void UpdatePiggyBankButton();
    void OnGameStateVisibleChanged(GameState& state, bool status);
    /// Lets only the topmost open screen start purchases.
    void CheckIAPButton();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine CROpen(GameState& popup, bool isAnim);
    Routine CRClose(GameState& popup);
    Routine CRCloseAll(std::vector<GameState*> closing, bool anim);
    Routine CRChangeState(GameState& next);

    void Register(GameState& screen);
    void RefreshCounters();
    bool HasPopupToClose() const;
    void TakeOffStack(GameState& popup);
    void FinishClosing();
    GameState* TopmostOpenScreen() const;

    GameState* _currentGameState = nullptr;
    bool _isBusy = false;
    std::vector<GameState*> _showingPopups;
    std::vector<GameState*> orderedStateList;
    bool needCheckIAPButton = false;
    float intersGeneralTimeCounter = 0;
};
