#pragma once

#include <string>
#include <string_view>

#include "backend/input.h"
#include "backend/options.h"

/// Tokens and hashes, from libsodium.
namespace Backend::Secrets {

/// 32 hexadecimal digits that cannot be guessed.
std::string NewToken();

/// A quick hash in hexadecimal: enough for a token, not for a password.
std::string Digest(std::string_view text);

/// How many passwords are hashed at once, in each process.
constexpr int kHashesAtOnce = 2;
/// How many requests may hold or wait for a turn at password hashing at once, in each process.
constexpr int kMostHashingTurns = 4;

/// A turn at password hashing, which takes its cost in memory: a few run at once and the rest wait. When as
/// many wait already, it is refused as busy, so that a flood of sign-ins holds only a few of the server's
/// threads and everything else is still served.
class HashingTurn {
public:
    /// Waits for a turn, or throws a Refusal.
    HashingTurn();
    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;
    ~HashingTurn();
};

/// Those hashing and those waiting to.
int HashingTurnsTaken();

/// A salted Argon2id hash that records its own cost.
std::string HashPassword(std::string_view password, PasswordCost cost, const HashingTurn& turn);

bool MatchesPassword(const std::string& hash, std::string_view password, const HashingTurn& turn);

}  // namespace Backend::Secrets
