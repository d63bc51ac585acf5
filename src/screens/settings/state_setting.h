#pragma once

#include "framework/ui/game_state.h"

class ToggleButton;

/// Sound and vibration, the player's name, the account, and the links out of the game.
class StateSetting final : public GameState {
public:
    void OnEnter(bool isAnim) override;

    /// Sign a guest in, and then start over from the splash screen.
    void OnGoogleClicked();
    void OnAppleClicked();

    void UpdateFunctionButton();
    void UpdateDisplayName();
    /// False, with `result` untouched, for a player without a name.
    static bool TryGetDisplayName(std::string& result);
    static void SendEmail();

private:
    void Layout() override;
    void LaySwitches(Object& panel);
    void LayAccount(Object& panel);

    void ShowAccountPanel();
    Routine CRSignOut();
    Routine CRDeleteAccount();
    void DeleteAccount();

    void OnCloseClicked();
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnDisplayNameClicked();
    void OnRatingClicked();
    void MailUsClicked() { SendEmail(); }
    void OnPolicyLinkClicked();
    void OnSignOutClicked() { Run(CRSignOut()); }
    void OnDeleteAccountClicked();

    render::Label* DisplayName = nullptr;
    ToggleButton* Sound = nullptr;
    ToggleButton* Vibrate = nullptr;
    /// For a player with an account, for a guest, and for as long as the backend has not said which.
    Object* PanelSignIn = nullptr;
    Object* PanelNotSignIn = nullptr;
    Object* _panelOffline = nullptr;
    ui::Button* ButtonSignInGoogle = nullptr;
    ui::Button* ButtonSignInApple = nullptr;
    ui::Button* ButtonSignOut = nullptr;
    ui::Button* ButtonDeleteAccount = nullptr;
};
