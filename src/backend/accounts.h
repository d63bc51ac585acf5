#pragma once

#include <optional>
#include <string>

#include "backend/input.h"
#include "backend/options.h"
#include "backend/secrets.h"
#include "backend/throttle.h"

namespace Backend {

class Database;

/// Who sent a request.
struct Caller {
    std::string userId;
    std::string playerId;  ///< The id on the boards: an anonymous player's device id, else the user id.
};

/// Users and their sessions. Each operation takes a request's body and gives its answer, or throws a Refusal.
/// `address` is the client's, as Throttle counts it. A session ends after 30 days unused.
class Accounts {
public:
    Accounts(Database& database, PasswordCost cost, AddressLimits limits, Clock clock);

    /// Opens a session for a device, which its first sign-in binds to the install's secret.
    Json SignInAnonymously(const Json& request, const std::string& address);

    /// Gives an identity token for a name and password, making the account on first use.
    Json Identify(const Json& request, const std::string& address);

    /// Spends an identity token on a session, which comes with a credential that renews it. A guest that
    /// comes along, proved by its device id and secret as at its own sign-in, hands its place on the boards
    /// to the account; the two stay apart in all else.
    Json SignInWithIdentity(const Json& request);

    /// Spends a renewal credential on a new session of its account, with a new credential.
    Json Renew(const Json& request);

    Json SignOut(const std::string& token);

    /// Removes the caller with their sessions, save and score.
    Json Delete(const Caller& caller, const Json& request);

    /// Refuses a token that is not a session's.
    Caller Authenticate(const std::string& token);

private:
    struct Account {
        std::string id;
        std::string name;
        std::string passwordHash;
    };

    /// Proof of a guest: its device id, and its secret's hash.
    struct GuestProof {
        std::string device;
        std::string secretHash;
    };

    /// The guest that a sign-in brings along, if any.
    static std::optional<GuestProof> GuestProofOf(const Json& request);
    /// Inside a transaction: the guest's user id, or none when the proof fails.
    std::optional<std::string> GuestOf(const GuestProof& proof);
    std::optional<Account> Find(const std::string& name);
    Account Register(const std::string& name, const std::string& password, const Secrets::HashingTurn& turn);
    /// Inside a transaction.
    Json OpenSession(const std::string& userId, bool isAnonymous);
    std::int64_t Now() const;

    Database& _database;
    PasswordCost _cost;
    Clock _clock;
    Throttle _throttle;
};

}  // namespace Backend
