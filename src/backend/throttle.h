#pragma once

#include <string>

#include "backend/options.h"

namespace Backend {

class Database;

/// Limits what one client address may ask of the accounts, and slows the guessing of passwords. All that it
/// knows is in the database, so that every backend process on it holds each client to the same. Call each
/// operation inside a transaction: a refusal rolls back what the request did, and is not counted.
class Throttle {
public:
    enum class Kind { kSignUp, kSignIn, kNewGuest };

    Throttle(Database& database, AddressLimits limits);

    /// Counts a request, and refuses one beyond the address's share for the hour.
    void Count(Kind kind, const std::string& address, std::int64_t now);

    /// Refuses a sign-in to an account that comes too soon from this address: after a few wrong passwords
    /// each must wait twice as long. Guesses from elsewhere are not slowed by these.
    void Admit(const std::string& account, const std::string& address, std::int64_t now);

    /// Counts a wrong password, which alone slows the next.
    void Fail(const std::string& account, const std::string& address, std::int64_t now);

    void Forgive(const std::string& account, const std::string& address);

private:
    Database& _database;
    AddressLimits _limits;
};

}  // namespace Backend
