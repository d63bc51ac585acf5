/*
 * Keeps guest and named accounts in a SQL database and opens sessions for them. A guest signs in
 * with a device id and secret in one call. A named player first trades name and password for a
 * short-lived identity token in Identify, then trades that for a session in SignInWithIdentity.
 * Authenticate turns a session token into a Caller, and Renew replaces a session by means of its
 * renewal credential. Tokens and guest secrets are stored as digests, and requests that fail a
 * check end in a thrown Refusal.
 */
#include "backend/accounts.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/boards.h"
#include "backend/database.h"
#include "backend/secrets.h"

namespace Backend {
namespace {

constexpr std::int64_t kIdentitySeconds = 5 * 60;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr std::int64_t kSessionSeconds = 30 * kDaySeconds;
// A renewal credential serves as long, unused: then the player signs in again.
constexpr std::int64_t kRenewalSeconds = 365 * kDaySeconds;
// A session's use is written down no more often, so that reading costs no write.
constexpr std::int64_t kUseGrainSeconds = 60 * 60;
constexpr std::size_t kMinSecretBytes = 32;

// No device id may begin so, or a device could pose as an account on the boards.
constexpr char kUserIdPrefix[] = "user-";

std::string NewUserId() {
    return kUserIdPrefix + Secrets::NewToken();
}

// Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx. "é" is C3
// A9: C3 is counted, A9 is not, so it is one character. A letter with a separate combining mark
// counts as two.
std::size_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

Accounts::Accounts(Database& database, PasswordCost cost, AddressLimits limits, Clock clock)
    : _database(database), _cost(cost), _clock(std::move(clock)), _throttle(database, limits) {}

Json Accounts::SignInAnonymously(const Json& request, const std::string& address) {
    const std::string device = TextMember(request, "deviceId");
    const std::string secret = TextMember(request, "secret");
    if (device.empty() || device.starts_with(kUserIdPrefix))
        throw Refusal(kBadRequest, "That is no device id.");
    if (secret.size() < kMinSecretBytes) throw Refusal(kBadRequest, "The secret is too short.");

    const std::string hash = Secrets::Digest(secret);
    const std::int64_t now = Now();
    return _database.Transact([&] {
        // For a device already known the insert changes nothing, so only a new guest is counted
        // against the address. Either way GuestOf then checks the secret, which is how a returning
        // guest is told from another install using the same id.
        const Rows made = _database.Query(
            "INSERT INTO users (id, device, secret_hash) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
            NewUserId(), device, hash);
        if (made.changed > 0) _throttle.Count(Throttle::Kind::kNewGuest, address, now);
        const auto id = GuestOf({device, hash});
        if (!id) throw Refusal(kForbidden, "This device id belongs to another install.");
        // A guest has one session at a time: signing in again ends the earlier one.
        _database.Query("DELETE FROM sessions WHERE user_id = $1", *id);
        return OpenSession(*id, true);
    });
}

Json Accounts::Identify(const Json& request, const std::string& address) {
    const std::string name = Trimmed(TextMember(request, "name"));
    const std::string password = TextMember(request, "password");
    if (name.empty() || CountCharacters(name) > kMaxAccountNameCharacters) {
        throw Refusal(kBadRequest, fmt::format("A name has 1 to {} characters.", kMaxAccountNameCharacters));
    }
    if (CountCharacters(password) < kMinPasswordCharacters) {
        throw Refusal(kBadRequest,
                      fmt::format("A password has at least {} characters.", kMinPasswordCharacters));
    }

    // Hashing is slow by design, so it happens between transactions, and each limit is counted before it. The
    // turn comes first, so that a sign-in turned away as busy is not counted.
    const std::int64_t now = Now();
    const Secrets::HashingTurn turn;
    // An unknown name is not an error but a sign-up, so this one call serves both cases and the
    // lookup decides which limit applies.
    const std::optional<Account> known = Find(name);
    const auto kind = known ? Throttle::Kind::kSignIn : Throttle::Kind::kSignUp;
    _database.Transact([&] { _throttle.Count(kind, address, now); });
    const Account account = known ? *known : Register(name, password, turn);
    if (known) {
        _database.Transact([&] { _throttle.Admit(account.id, address, now); });
        if (!Secrets::MatchesPassword(account.passwordHash, password, turn)) {
            // Recorded in a transaction of its own, finished before the throw, so the refusal
            // cannot undo the count.
            _database.Transact([&] { _throttle.Fail(account.id, address, now); });
            throw Refusal(kForbidden, "Wrong password for this name.");
        }
        _database.Transact([&] { _throttle.Forgive(account.id, address); });
    }

    const std::string token = Secrets::NewToken();
    return _database.Transact([&] {
        // Clears tokens by the same boundary that SignInWithIdentity checks. One issued at second
        // 1000 expires at 1300: it is accepted at 1299 and refused at 1300.
        _database.Query("DELETE FROM identities WHERE expires <= $1", now);
        _database.Query("INSERT INTO identities (hash, user_id, expires) VALUES ($1, $2, $3)",
                        Secrets::Digest(token), account.id, now + kIdentitySeconds);
        // The name that signs in is not shown to others, so the player keeps the name that they have.
        return Json{{"identityToken", token}, {"fullName", ""}};
    });
}

Json Accounts::SignInWithIdentity(const Json& request) {
    const std::string hash = Secrets::Digest(TextMember(request, "identityToken"));
    const std::optional<GuestProof> guest = GuestProofOf(request);
    const std::int64_t now = Now();
    return _database.Transact([&] {
        const Rows identity =
            _database.Query("SELECT user_id FROM identities WHERE hash = $1 AND expires > $2", hash, now);
        if (identity.empty()) throw Refusal(kForbidden, "The identity token is not valid.");
        const std::string id = identity[0].Text(0);
        // Of two sign-ins with one token at once, only one deletes it.
        if (_database.Query("DELETE FROM identities WHERE hash = $1", hash).changed == 0)
            throw Refusal(kForbidden, "The identity token is not valid.");
        // A guest that cannot prove itself keeps its place, and the sign-in goes on: the boards are no
        // reason to keep a player out of their account.
        if (const auto guestId = guest ? GuestOf(*guest) : std::nullopt)
            Boards::HandOver(_database, *guestId, id);
        return OpenSession(id, false);
    });
}

Json Accounts::Renew(const Json& request) {
    const std::string hash = Secrets::Digest(TextMember(request, "renewal"));
    return _database.Transact([&] {
        // The limit here is 365 days without use, not the 30 after which Authenticate refuses the
        // session. After 40 idle days the token no longer works, but its row is still there and
        // can be renewed.
        const Rows session =
            _database.Query("SELECT user_id FROM sessions WHERE renewal_hash = $1 AND last_used > $2", hash,
                            Now() - kRenewalSeconds);
        if (session.empty()) throw Refusal(kForbidden, "The session cannot be renewed: sign in again.");
        // Of two renewals with one credential at once, only one deletes it.
        if (_database.Query("DELETE FROM sessions WHERE renewal_hash = $1", hash).changed == 0)
            throw Refusal(kForbidden, "The session cannot be renewed: sign in again.");
        // The old row is gone, so the player gets both a new token and a new renewal credential;
        // neither old one works again.
        return OpenSession(session[0].Text(0), false);
    });
}

Json Accounts::SignOut(const std::string& token) {
    return _database.Transact([&] {
        // The renewal digest sits in the same row, so signing out ends that as well. A token that
        // matches no row still gets the empty reply.
        _database.Query("DELETE FROM sessions WHERE hash = $1", Secrets::Digest(token));
        return Json::object();
    });
}

Json Accounts::Delete(const Caller& caller, const Json& request) {
    // The request must repeat the caller's own id. The deletion itself uses the id from the
    // session, not the one sent.
    if (TextMember(request, "userId") != caller.userId)
        throw Refusal(kForbidden, "That is not your account.");
    return _database.Transact([&] {
        _database.Query("DELETE FROM users WHERE id = $1", caller.userId);
        return Json{{"result", true}};
    });
}

Caller Accounts::Authenticate(const std::string& token) {
    const std::string hash = Secrets::Digest(token);
    const std::int64_t now = Now();
    return _database.Transact([&] {
        // The second column is the id used on the boards: the device id for a guest, the user id
        // for an account, which is registered without a device.
        const Rows user = _database.Query(
            "SELECT id, coalesce(device, id), last_used FROM sessions JOIN users ON id = user_id "
            "WHERE hash = $1",
            hash);
        if (user.empty()) throw Refusal(kUnauthorized, "You are not signed in.");
        // The stored time can lag the real last use by up to an hour, because it is rewritten only
        // once it is that old. A session may therefore end up to an hour short of 30 days after
        // its last request.
        const std::int64_t lastUsed = user[0].Integer(2);
        if (lastUsed <= now - kSessionSeconds) throw Refusal(kUnauthorized, "Your session has ended.");
        if (lastUsed <= now - kUseGrainSeconds)
            _database.Query("UPDATE sessions SET last_used = $1 WHERE hash = $2", now, hash);
        return Caller{user[0].Text(0), user[0].Text(1)};
    });
}

std::optional<Accounts::GuestProof> Accounts::GuestProofOf(const Json& request) {
    // A request without a guest is normal: the sign-in then goes on with no boards to hand over.
    if (!request.contains("guest")) return std::nullopt;
    const Json& guest = request.at("guest");
    return GuestProof{TextMember(guest, "deviceId"), Secrets::Digest(TextMember(guest, "secret"))};
}

std::optional<std::string> Accounts::GuestOf(const GuestProof& proof) {
    // A named account cannot match, since its device is null and SQL equality with null is never
    // true. Its password hash is thus never compared with a guest's digest.
    const Rows user = _database.Query("SELECT id FROM users WHERE device = $1 AND secret_hash = $2",
                                      proof.device, proof.secretHash);
    if (user.empty()) return std::nullopt;
    return user[0].Text(0);
}

std::optional<Accounts::Account> Accounts::Find(const std::string& name) {
    return _database.Transact([&]() -> std::optional<Account> {
        // Names are compared without regard to case, so "Ann" and "ann" are one account, while the
        // row keeps the spelling it was registered with.
        const Rows row =
            _database.Query("SELECT id, name, secret_hash FROM users WHERE lower(name) = lower($1)", name);
        if (row.empty()) return std::nullopt;
        return Account{row[0].Text(0), row[0].Text(1), row[0].Text(2)};
    });
}

Accounts::Account Accounts::Register(const std::string& name, const std::string& password,
                                     const Secrets::HashingTurn& turn) {
    // Hashed before the transaction opens, so the slow work does not hold it. Two sign-ups for one
    // name can both get this far; the insert then changes a row for only one, and the other is
    // refused.
    const Account account{NewUserId(), name, Secrets::HashPassword(password, _cost, turn)};
    return _database.Transact([&] {
        const Rows insert = _database.Query(
            "INSERT INTO users (id, name, secret_hash) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
            account.id, name, account.passwordHash);
        if (insert.changed == 0) throw Refusal(kForbidden, "This name has just been taken.");
        return account;
    });
}

// Callers run this inside their own transaction, so removing the old credential and adding the new
// session succeed or fail together.
Json Accounts::OpenSession(const std::string& userId, bool isAnonymous) {
    const std::int64_t now = Now();
    // Uses the renewal limit rather than the session limit, because a row past its 30 days is
    // still needed for Renew.
    _database.Query("DELETE FROM sessions WHERE last_used <= $1", now - kRenewalSeconds);
    const std::string token = Secrets::NewToken();
    Json session{{"token", token}, {"userId", userId}, {"anonymous", isAnonymous}};
    const std::string hash = Secrets::Digest(token);
    // A guest renews with the install's secret; an account with this, which is kept like the session.
    if (isAnonymous) {
        _database.Query("INSERT INTO sessions (hash, user_id, last_used) VALUES ($1, $2, $3)", hash, userId,
                        now);
        return session;
    }
    const std::string renewal = Secrets::NewToken();
    _database.Query("INSERT INTO sessions (hash, user_id, last_used, renewal_hash) VALUES ($1, $2, $3, $4)",
                    hash, userId, now, Secrets::Digest(renewal));
    // The plain values exist only in this reply. The table holds their digests, so a lost
    // credential cannot be read back.
    session["renewal"] = renewal;
    return session;
}

// Whole seconds, the unit of the limits above and of the stored times.
std::int64_t Accounts::Now() const {
    return std::chrono::system_clock::to_time_t(_clock());
}

}  // namespace Backend
