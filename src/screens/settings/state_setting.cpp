/*
 * Runs the settings pop-up and the account actions behind it. Entry refreshes the name, the
 * switches and the account panel, and starts an anonymous sign-in if the auth state is known and
 * nobody is logged in. A successful sign-in, a sign-out and a deletion answered in time all end by
 * loading the splash scene. Sign-out and deletion are routines that wait a frame at a time while
 * RestorePanel is up, and they treat an answer differently once that overlay has stopped.
 */
#include "screens/settings/state_setting.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/toggle_button.h"
#include "game/data/game_data.h"
#include "game/data/paid_grants.h"
#include "online/firebase_auth.h"
#include "online/firebase_server.h"
#include "screens/pause/state_pause.h"
#include "screens/profile/state_name_input.h"
#include "screens/rating/rating_cotroller.h"
#include "screens/settings/account_popups.h"
#include "services/backend/backend_link.h"
#include "services/settings.h"

namespace {

// False until the first auth state is known, and for a player who already has an account, so a tap
// then does nothing.
bool MaySignIn() {
    return FirebaseAuth::I().AuthStateInitialized && FirebaseAuth::I().IsAnonymous();
}

void StartOverIf(bool signedIn) {
    if (signedIn) Scenes::Load(kSplashScene);
}

void LeaveAccount() {
    // The save is cleared before the scene loads, so that the game does not start over with this
    // account's progress.
    GameData::ClearSave();
    FirebaseAuth::I().SignOut();
    Scenes::Load(kSplashScene);
}

}  // namespace

void StateSetting::OnEnter(bool /*isAnim*/) {
    UpdateDisplayName();
    UpdateFunctionButton();
    ShowAccountPanel();
    FirebaseAuth& auth = FirebaseAuth::I();
    if (auth.AuthStateInitialized && !auth.IsLoggedIn()) {
        auth.SignInAnonymous(Owned(this, [this](bool success) {
            // The answer may come after the pop-up has closed, when its widgets are left alone.
            if (!success || !Showed) return;
            UpdateDisplayName();
            ShowAccountPanel();
        }));
    }
    GameState::OnEnter(true);
}

void StateSetting::ShowAccountPanel() {
    const FirebaseAuth& auth = FirebaseAuth::I();
    // For exactly one panel to show, IsAnonymous has to be true whenever nobody is logged in,
    // since PanelSignIn looks at nothing else.
    _panelOffline->SetActive(!auth.IsLoggedIn());
    PanelNotSignIn->SetActive(auth.IsLoggedIn() && auth.IsAnonymous());
    PanelSignIn->SetActive(!auth.IsAnonymous());
    ButtonSignInApple->GetObject().SetActive(false);
}

void StateSetting::UpdateFunctionButton() {
    Sound->UpdateStatus();
    Vibrate->UpdateStatus();
}

void StateSetting::UpdateDisplayName() {
    // Without a name the label keeps the text it had.
    if (std::string name; TryGetDisplayName(name)) DisplayName->SetText(name);
}

bool StateSetting::TryGetDisplayName(std::string& result) {
    if (GameData::DisplayName().empty()) return false;
    result = GameData::DisplayName();
    return true;
}

void StateSetting::SendEmail() {
    StatePause::SendEmail();
}

void StateSetting::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateSetting::OnSoundClicked() {
    Sound->OnClicked();
}

void StateSetting::OnVibrateClicked() {
    Vibrate->OnClicked();
}

void StateSetting::OnDisplayNameClicked() {
    StateNameInput::Open(this, [this] { UpdateDisplayName(); });
}

void StateSetting::OnRatingClicked() {
    RatingCotroller::Rate();
}

void StateSetting::OnPolicyLinkClicked() {
    Host::Current().OpenUrl(Settings::Get().links.privacyPolicy);
}

void StateSetting::OnGoogleClicked() {
    if (MaySignIn()) FirebaseAuth::I().SignInGoogle(StartOverIf);
}

void StateSetting::OnAppleClicked() {
    if (MaySignIn()) FirebaseAuth::I().SignInApple(StartOverIf);
}

// Once the overlay has timed out the player may be playing again, so the sync is called off with it.
Routine StateSetting::CRSignOut() {
    RestorePanel& overlay = RestorePanel::I();
    overlay.Show("SAVING...");
    const RoutineId sync = FirebaseServer::I().LoadPlayer(false, [&overlay](bool saved) {
        if (!saved) return overlay.Hide("SAVE FAILED");
        // A save that finishes after the overlay has ended does not sign the player out.
        if (overlay.IsStarted()) LeaveAccount();
    });
    while (sync.IsRunning() && overlay.IsStarted()) co_await NextFrame();
    sync.Stop();
}

void StateSetting::OnDeleteAccountClicked() {
    if (FirebaseAuth::I().IsAnonymous()) return;
    // Set on each opening, because the pop-up clears it on exit.
    StateManager::I().DeleteAccountConfirm->Callback = [this](int result) {
        if (result == StateDeleteAccountConfirm::kYes) DeleteAccount();
    };
    StateManager::I().LoadPopup("DeleteAccountConfirm", true);
}

void StateSetting::DeleteAccount() {
    Run(CRDeleteAccount());
}

// An answer that comes after the overlay has let the player go only signs out: what the player has done since
// stays on the device, and what was bought here for the account goes with the guest to the next one.
Routine StateSetting::CRDeleteAccount() {
    RestorePanel& overlay = RestorePanel::I();
    overlay.Show("DELETING...");
    // Kept from before the request, since another account may be signed in by the time the answer
    // comes.
    const std::string account = FirebaseAuth::I().GetUserIdReal().value_or("");
    const auto reply = BackendLink::Begin(this, &BackendClient::DeleteAccount, account);
    while (!*reply && overlay.IsStarted()) co_await NextFrame();
    // Noted when the first wait ends. The second wait has no time limit, because a late answer
    // still has to be acted on below.
    const bool inTime = reply->has_value();
    while (!*reply) co_await NextFrame();
    const BackendResult<>& deleted = **reply;
    if (!deleted) {
        Log::Error("{}", deleted.Failure().message);
        if (inTime) overlay.Hide("DELETE FAILED");
        co_return;
    }
    if (inTime) co_return LeaveAccount();
    GameData::HandGrantsToGuest(account);
    // Signs out only if the deleted account is still the one in use.
    if (FirebaseAuth::I().GetUserIdReal() == account) FirebaseAuth::I().SignOut();
}
