/*
 * Keeps two limits as database rows. Count tallies each kind of request per address, in a window
 * that opens with the first request and closes an hour later, whatever follows. Fail stores, per
 * account and address, how many guesses were wrong and when the next may come; Admit reads that
 * time, and Forgive deletes the row, so that the next failure counts as the first.
 */
#include "backend/throttle.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/database.h"
#include "backend/input.h"

namespace Backend {
namespace {

constexpr std::int64_t kWindowSeconds = 60 * 60;

constexpr int kFailuresBeforeWait = 3;
constexpr std::int64_t kFirstWaitSeconds = 5;
constexpr int kMaxDoublings = 6;
constexpr std::int64_t kMemorySeconds = 60 * 60;

struct Share {
    const char* name;
    int AddressLimits::*limit;
    const char* what;
};

// Indexed by Throttle::Kind, so the rows must keep the order of that enum.
constexpr Share kShares[] = {
    {"sign-up", &AddressLimits::signUps, "new accounts"},
    {"sign-in", &AddressLimits::signIns, "sign-ins"},
    {"new-guest", &AddressLimits::newGuests, "new players"},
};

Refusal TooSoon(std::string_view what, std::int64_t seconds) {
    return Refusal(kTooManyAttempts, fmt::format("Too many {}. Try again in {} s.", what, seconds));
}

}  // namespace

Throttle::Throttle(Database& database, AddressLimits limits) : _database(database), _limits(limits) {}

void Throttle::Count(Kind kind, const std::string& address, std::int64_t now) {
    const Share& share = kShares[static_cast<int>(kind)];
    // Clears the expired windows of every address, so the insert below either opens a new one at 1
    // or adds to one still open.
    _database.Query("DELETE FROM address_limits WHERE since <= $1", now - kWindowSeconds);
    _database.Query(
        "INSERT INTO address_limits (kind, address, since, attempts) VALUES ($1, $2, $3, 1) "
        "ON CONFLICT (kind, address) DO UPDATE SET attempts = address_limits.attempts + 1",
        share.name, address, now);
    const Rows counted = _database.Query(
        "SELECT attempts, since FROM address_limits WHERE kind = $1 AND address = $2", share.name, address);
    // Counted first, so with a limit of 5 the sixth request is refused. A window opened at 1000
    // and asked at 1600 leaves 1000 + 3600 - 1600 = 3000 s to wait.
    if (counted[0].Integer(0) > _limits.*share.limit) {
        throw TooSoon(fmt::format("{} from your address", share.what),
                      counted[0].Integer(1) + kWindowSeconds - now);
    }
}

void Throttle::Admit(const std::string& account, const std::string& address, std::int64_t now) {
    // A row outlives its wait by an hour; after that the failures are forgotten.
    _database.Query("DELETE FROM password_guesses WHERE next_attempt <= $1", now - kMemorySeconds);
    const Rows known = _database.Query(
        "SELECT next_attempt FROM password_guesses WHERE account = $1 AND address = $2", account, address);
    if (!known.empty() && now < known[0].Integer(0)) throw TooSoon("attempts", known[0].Integer(0) - now);
}

void Throttle::Fail(const std::string& account, const std::string& address, std::int64_t now) {
    // Holds the row until the end, so that failures side by side are each counted.
    _database.Query(
        "INSERT INTO password_guesses (account, address, failures, next_attempt) VALUES ($1, $2, 0, 0) "
        "ON CONFLICT (account, address) DO UPDATE SET failures = password_guesses.failures",
        account, address);
    const Rows known = _database.Query(
        "SELECT failures FROM password_guesses WHERE account = $1 AND address = $2", account, address);
    const std::int64_t failures = known[0].Integer(0) + 1;
    const std::int64_t doublings = std::min<std::int64_t>(failures - kFailuresBeforeWait, kMaxDoublings);
    // The third failure gives 5 << 0 = 5 s, the fourth 10 s, and from the ninth on 5 << 6 = 320 s.
    // Earlier ones store the present time, which Admit lets through at once.
    const std::int64_t next = doublings < 0 ? now : now + (kFirstWaitSeconds << doublings);
    _database.Query(
        "UPDATE password_guesses SET failures = $1, next_attempt = $2 WHERE account = $3 AND address = $4",
        failures, next, account, address);
}

void Throttle::Forgive(const std::string& account, const std::string& address) {
    _database.Query("DELETE FROM password_guesses WHERE account = $1 AND address = $2", account, address);
}

}  // namespace Backend
