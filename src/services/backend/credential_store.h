#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

/// A signed-in user.
struct BackendUser {
    std::string id;
    bool isAnonymous = true;
    /// The device id that a guest signed in with, which is its id on the boards; empty for an account and
    /// when unknown.
    std::string deviceId;

    bool operator==(const BackendUser&) const = default;
};

struct BackendSession {
    BackendUser user;
    std::string token;
    /// What opens a new session when this one has ended: for a guest its device id, which goes with the
    /// install's secret; for an account a renewal credential, never the password. Empty when unknown.
    std::string renewal;
};

/// This install's secret and sign-in at one backend, in a file that only its owner can read. Thread-safe.
class CredentialStore {
public:
    /// A missing or damaged file reads as a new install.
    CredentialStore(const std::filesystem::path& folder, const std::string& backend);

    /// Made and stored at the first call; none when it cannot be stored.
    std::optional<std::string> Secret();

    std::optional<BackendSession> Session() const;

    /// False, with nothing changed, when the session cannot be stored.
    bool Keep(const BackendSession& session);

    /// Forgets the session if it still has this token.
    void Forget(const std::string& token);

private:
    bool Write(const std::string& secret, const std::optional<BackendSession>& session) const;

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::string _secret;
    std::optional<BackendSession> _session;
};
