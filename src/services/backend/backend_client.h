#pragma once

#include <cstdint>
#include <map>
#include <stop_token>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backend/protocol.h"
#include "services/backend/backend_result.h"
#include "services/backend/credential_store.h"

struct HttpExchange;

struct BackendClientOptions {
    std::string url;  ///< Scheme, host and port.
    std::filesystem::path credentialsDir;
    bool isBuiltIn = false;  ///< The game's own server: the same backend, whatever its port in this run.
    std::string postScoreFunction = Backend::kPostScoreFunction;
    std::string ownRankFunction = Backend::kOwnRankFunction;
    std::string deleteAccountFunction = Backend::kDeleteAccountFunction;
    std::string serverInfoPath = Backend::kServerInfoPath;
};

/// Proof of a name and password, good for one sign-in within a few minutes.
struct AccountIdentity {
    std::string token;
    std::string fullName;
};

/// What the boards show of a player.
struct PlayerProfile {
    std::string name;
    std::string countryCode;
    std::string avatar;
};

struct BoardRow {
    std::string id;
    std::string name;
    std::int64_t value = 0;
    std::optional<std::string> countryCode;
    std::optional<std::string> avatar;
};

struct BoardPlace {
    std::int64_t rank = -1;  ///< From 0; -1 for no place.
    std::int64_t score = 0;
};

/// The game's side of the backend. Any threads may call it side by side. Calls that take a stop token block
/// until they are answered or stopped. A session that the server no longer knows is renewed from what the
/// install keeps, and forgotten when that is refused.
class BackendClient {
public:
    /// Reads the sign-in of the last run; sends nothing.
    explicit BackendClient(BackendClientOptions options);

    std::optional<BackendUser> CurrentUser() const;

    BackendResult<BackendUser> SignInAnonymously(const std::string& deviceId, std::stop_token stop);

    /// Checks a name and password, making the account on first use. The current user stays as it is.
    BackendResult<AccountIdentity> Identify(const std::string& name, const std::string& password,
                                            std::stop_token stop);

    /// Makes the identity's account the current user. A guest who was signed in hands its place on the boards
    /// to the account.
    BackendResult<BackendUser> SignInWithIdentity(const std::string& identityToken, std::stop_token stop);

    /// Signs out at once, without the network. Gives the session that ended, for Revoke.
    std::optional<BackendSession> SignOut();

    /// Ends a session on the server too.
    BackendResult<> Revoke(const BackendSession& session, std::stop_token stop);

    /// The JSON text at a path such as "UserData/<user id>/Meta"; none when nothing is there.
    BackendResult<std::optional<std::string>> ReadTree(const std::string& path, std::stop_token stop);

    /// Replaces what is at the path.
    BackendResult<> WriteTree(const std::string& path, const std::string& json, std::stop_token stop);

    /// The current account's paid grants: the answer's JSON text, whose `grants` the caller checks.
    BackendResult<std::string> ReadGrants(std::stop_token stop);

    /// Has the backend keep a paid grant, a JSON object, for the current account. Sending it again does no
    /// harm.
    BackendResult<> KeepGrant(const std::string& grant, std::stop_token stop);
    /// Whether the value has the form of a purchase id, as the backend takes it.
    static bool IsGrantId(const nlohmann::ordered_json& id);
    /// Throws std::runtime_error, with the reason, for a grant whose id, product or goods the backend
    /// refuses.
    static void CheckGrant(const nlohmann::ordered_json& grant);

    /// Up to 50 rows, best first. Needs no sign-in.
    BackendResult<std::vector<BoardRow>> Top(const std::string& board, const std::string& session,
                                             std::stop_token stop);

    /// The player id is the device id of an anonymous user, and the user id of any other.
    BackendResult<> PostScore(const std::string& playerId, int score, const PlayerProfile& profile,
                              std::stop_token stop);

    BackendResult<BoardPlace> OwnRank(const std::string& board, const std::string& playerId,
                                      std::stop_token stop);

    /// Deletes the current user with their save and score. Call SignOut afterwards.
    BackendResult<> DeleteAccount(const std::string& userId, std::stop_token stop);

    /// The answer as it came: a JSON object whose "country" is two letters, or empty when unknown.
    BackendResult<std::string> ServerInfo(std::stop_token stop);

    /// The remote configuration. A value that is no text comes as JSON: "60", "true".
    BackendResult<std::map<std::string, std::string>> FetchConfig(std::stop_token stop);

private:
    BackendResult<std::string> Send(const HttpExchange& exchange, std::stop_token stop) const;
    BackendResult<std::string> SendSignedIn(HttpExchange exchange, std::stop_token stop);
    /// Keeps the session that the answer opens. A guest's is renewed with `deviceId`.
    BackendResult<BackendUser> OpenSession(const HttpExchange& exchange, const std::string& deviceId,
                                           std::stop_token stop);
    BackendResult<BackendUser> Renew(const BackendSession& ended, std::stop_token stop);

    BackendClientOptions _options;
    CredentialStore _credentials;
};
