#include "online/firebase_auth.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/action_extension.h"
#include "framework/utility/utility.h"
#include "game/data/cloud_save.h"
#include "game/data/game_data.h"
#include "game/data/paid_grants.h"
#include "online/firebase_instance.h"
#include "services/backend/backend_link.h"
#include "services/settings.h"

using Kestrum::ActionExtension::Execute;

namespace {

void Note(std::string_view step) {
    Log::Info("[FirebaseAuth]>>{}", step);
}

void Complain(std::string_view step) {
    Log::Error("[FirebaseAuth]>>{}", step);
}

void Complain(std::string_view step, const BackendFailure& failure) {
    Complain(step);
    Log::Error("{}", failure.message);
}

/// The name under which this install signs in as a guest: the device's id, unless the backend has refused
/// that.
constexpr std::string_view kGuestIdKey = "GuestDeviceId";

/// A damaged one is not used: the device's id is, and the backend is asked for a new one if it must.
std::string GuestId() {
    const std::string stored = Prefs::GetText(kGuestIdKey);
    return Device::IsId(stored) ? stored : Kestrum::Utility::GetUDID();
}

/// A guest goes on under the id that its session was opened with, also when the device's id has changed
/// since (its file lost or emptied): that id is the guest's place on the boards, and this install's secret
/// still proves it. It is stored, so that a guest sign-in after an account's sign-out is that guest again.
void KeepGuestIdOfSession() {
    const std::optional<BackendUser>& user = BackendLink::CurrentUser();
    if (!user || !user->isAnonymous || !Device::IsId(user->deviceId)) return;
    Prefs::SetText(kGuestIdKey, user->deviceId);
}

/// An install that has lost its sign-in cannot prove that its id is its own any more.
bool IsTakenByAnotherInstall(const BackendResult<BackendUser>& user) {
    return !user && user.Failure().kind == BackendFailure::Kind::Refused &&
           user.Failure().status == Backend::kForbidden;
}

}  // namespace

void FirebaseAuth::OnStart() {
    Kestrum::FirebaseService::FirebaseInstance::ChecAndTryInit(
        [this, owner = Owner(this)] { Dispatcher::Post(owner, [this] { InitializeFirebase(); }); });
    GetObject().Survive();
}

void FirebaseAuth::InitializeFirebase() {
    Initialized = true;
    BackendLink::RefreshUser();
    // Preferences that start afresh under an account's session know nothing of the account: as after a new
    // sign-in, the first sync downloads before any may upload.
    const auto& user = BackendLink::CurrentUser();
    if (Prefs::StartedAfresh() && user && !user->isAnonymous) GameData::SetAwaitsFirstSync(true);
    // An account that went with the built-in server's old database is gone, as if deleted: what was bought
    // here for it goes with the guest to the next account.
    if (const auto& lost = BackendLink::AccountLostWithDatabase()) GameData::HandGrantsToGuest(*lost);
    BackendLink::UserChanged().Add(this, [this] { OnAuthStateChanged(); });
    OnAuthStateChanged();
}

void FirebaseAuth::OnAuthStateChanged() {
    KeepGuestIdOfSession();
    AuthStateInitialized = true;
    // A copy, because a callback may add another.
    for (const auto& callback : std::vector(AuthStateChangedEvent)) Execute(callback);
    for (const auto& callback : std::exchange(InitializeEvent, {})) Execute(callback);
}

void FirebaseAuth::RegisterInitialize(std::function<void()> callback) {
    if (AuthStateInitialized) return Execute(callback);
    InitializeEvent.push_back(std::move(callback));
}

bool FirebaseAuth::IsLoggedIn() const {
    return AuthStateInitialized && BackendLink::CurrentUser();
}

bool FirebaseAuth::IsAnonymous() const {
    return !IsLoggedIn() || BackendLink::CurrentUser()->isAnonymous;
}

bool FirebaseAuth::IsApple() const {
    return HasProvider(Settings::Get().backend.appleProvider);
}

bool FirebaseAuth::IsGoogle() const {
    return HasProvider(AccountProvider::kId);
}

// Every account of our backend comes from the one provider.
bool FirebaseAuth::HasProvider(std::string_view id) const {
    return !IsAnonymous() && id == AccountProvider::kId;
}

std::optional<std::string> FirebaseAuth::GetUserId() const {
    if (IsLoggedIn() && IsAnonymous()) return GuestId();
    return GetUserIdReal();
}

std::optional<std::string> FirebaseAuth::GetUserIdReal() const {
    if (!IsLoggedIn()) return std::nullopt;
    return BackendLink::CurrentUser()->id;
}

bool FirebaseAuth::MayBegin(std::string_view operation, bool alreadyIn, const Callback& callback) const {
    Note(operation);
    if (AuthStateInitialized && !alreadyIn) return true;
    Complain(fmt::format("{}>>{}", operation,
                         AuthStateInitialized ? "Already Login" : "Firebase not initialize yet"));
    Execute(callback, false);
    return false;
}

RoutineId FirebaseAuth::SignInAnonymous(Callback callback) {
    if (!MayBegin("SignInAnonymous", IsLoggedIn(), callback)) return {};
    return Run(CRSignInAnonymous(std::move(callback)));
}

RoutineId FirebaseAuth::SignInGoogle(Callback callback) {
    if (!MayBegin("SignInGoogle", !IsAnonymous(), callback)) return {};
    return Run(CRSignInGoogle(std::move(callback)));
}

RoutineId FirebaseAuth::SignInApple(Callback callback) {
    if (MayBegin("SignInApple", !IsAnonymous(), callback)) Execute(callback, false);
    return {};
}

Routine FirebaseAuth::CRSignInAnonymous(Callback callback) {
    Note("SignInAnonymous>>SignInAnonymouslyAsync");
    auto reply = BackendLink::Begin(this, &BackendClient::SignInAnonymously, GuestId());
    while (!*reply) co_await NextFrame();
    if (IsTakenByAnotherInstall(**reply)) {
        // Its credentials are gone, so it starts afresh as a new guest. Nothing stored here depends on the
        // id.
        Note("SignInAnonymous>>SignInAnonymouslyAsync-NewGuest");
        Prefs::SetText(kGuestIdKey, Device::NewId());
        reply = BackendLink::Begin(this, &BackendClient::SignInAnonymously, GuestId());
        while (!*reply) co_await NextFrame();
    }

    const auto& user = **reply;
    if (user) {
        Note("SignInAnonymous>>SignInAnonymouslyAsync-Success");
    } else if (user.Failure().IsCancelled()) {
        Complain("SignInAnonymous>>SignInAnonymouslyAsync-Canceled");
    } else {
        Complain("SignInAnonymous>>SignInAnonymouslyAsync-Error", user.Failure());
    }
    GameData::DisplayNameSafe();
    Execute(callback, static_cast<bool>(user));
}

Routine FirebaseAuth::CRSignInGoogle(Callback callback) {
    Note("SignInGoogle>>GoogleSignIn");
    const auto asked = std::make_shared<std::optional<BackendResult<AccountIdentity>>>();
    GoogleAuth.SignIn([asked](const auto& answer) { asked->emplace(answer); });
    while (!*asked) co_await NextFrame();

    const auto& identity = **asked;
    if (!identity) {
        Complain("SignInGoogle>>GoogleSignIn Fail", identity.Failure());
        Execute(callback, false);
        co_return;
    }
    Note("SignInGoogle>>GoogleSignIn Success");
    Note("SignInGoogle>>GetAccessToken Success");
    Note("SignInGoogle>>SignInWithCredentialAsync");
    // Before the request, which can take effect even if the app is closed before the answer.
    GameData::SetAwaitsFirstSync(true);
    const auto reply = BackendLink::Begin(this, &BackendClient::SignInWithIdentity, identity->token);
    while (!*reply) co_await NextFrame();

    const auto& user = **reply;
    if (user) {
        Note("SignInGoogle>>SignInWithCredentialAsync Success");
        GameData::SetProviderNameGoogle(identity->fullName);
        if (!identity->fullName.empty()) GameData::SetDisplayName(identity->fullName);
    } else if (user.Failure().IsCancelled()) {
        Complain("SignInGoogle>>SignInWithCredentialAsync Canceled");
    } else {
        Complain("SignInGoogle>>SignInWithCredentialAsync Fail", user.Failure());
    }
    Execute(callback, static_cast<bool>(user));
}

void FirebaseAuth::SignOut() {
    Note("SignOut");
    if (!IsLoggedIn()) return Complain("SignOut>>Not_Login");
    // Ending the session is also all that there is to revoke at the provider.
    Note("SignOut>>SignOutGoogle");
    BackendLink::SignOut();
    Note("SignOut>>SignOutGoogle Success");
}
