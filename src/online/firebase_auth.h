#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "services/account/account_provider.h"

/// Who the player is, and the ways to sign in and out. It outlives scene loads.
class FirebaseAuth final : public Kestrum::SingletonMono<FirebaseAuth> {
public:
    /// Told whether a sign-in succeeded. May be empty.
    using Callback = std::function<void(bool)>;

    /// Listening to the backend's sign-in state; that state has arrived.
    bool Initialized = false;
    bool AuthStateInitialized = false;
    AccountProvider GoogleAuth;
    /// Run at the first change of state, and at every one.
    std::vector<std::function<void()>> InitializeEvent;
    std::vector<std::function<void()>> AuthStateChangedEvent;

    bool IsInitialized() const { return AuthStateInitialized; }
    bool IsLoggedIn() const;
    /// True also while nobody is signed in.
    bool IsAnonymous() const;
    bool IsApple() const;
    bool IsGoogle() const;
    /// The id on the boards, which for an anonymous player is the device's.
    std::optional<std::string> GetUserId() const;
    /// The backend's own id of the user.
    std::optional<std::string> GetUserIdReal() const;

    /// Runs the callback once the state has arrived.
    void RegisterInitialize(std::function<void()> callback);

    RoutineId SignInAnonymous(Callback callback = {});
    /// With an account, through the provider's sheet.
    RoutineId SignInGoogle(Callback callback = {});
    /// This platform has no such provider, so it always fails.
    RoutineId SignInApple(Callback callback = {});
    void SignOut();

private:
    void OnStart() override;
    void InitializeFirebase();
    void OnAuthStateChanged();

    /// Logs the start of a sign-in, and turns it down when it is too early or `alreadyIn`.
    bool MayBegin(std::string_view operation, bool alreadyIn, const Callback& callback) const;
    bool HasProvider(std::string_view id) const;
    Routine CRSignInAnonymous(Callback callback);
    Routine CRSignInGoogle(Callback callback);
};
