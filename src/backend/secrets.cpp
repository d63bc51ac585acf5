/*
 * Makes random tokens, quick digests and slow password hashes with libsodium, and rations the slow
 * ones. The password functions ask for a HashingTurn, so their caller has passed the count of
 * turns and then the semaphore before any hashing memory is taken.
 */
#include "backend/secrets.h"

#include <array>
#include <atomic>
#include <semaphore>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace Backend::Secrets {
namespace {

constexpr std::size_t kTokenBytes = 16;

// Each hash takes its cost in memory, so a flood of sign-ins must queue rather than all hash at once.
std::counting_semaphore<kHashesAtOnce> hashing(kHashesAtOnce);
std::atomic<int> turnsTaken = 0;

// sodium_init may be called again and gives 1 when it has already run, so only a negative result
// is a failure.
void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string NewToken() {
    StartSodium();
    std::array<unsigned char, kTokenBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view text) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

HashingTurn::HashingTurn() {
    // fetch_add gives the count before this one: with 4 turns taken, the fifth sees 4 and is
    // refused. It takes its count back by hand, since a constructor that throws gets no
    // destructor.
    if (turnsTaken.fetch_add(1) >= kMostHashingTurns) {
        --turnsTaken;
        throw Refusal(kUnavailable, "The server is too busy to check passwords now. Try again later.");
    }
    hashing.acquire();
}

HashingTurn::~HashingTurn() {
    hashing.release();
    --turnsTaken;
}

int HashingTurnsTaken() {
    return turnsTaken;
}

std::string HashPassword(std::string_view password, PasswordCost cost, const HashingTurn&) {
    StartSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), cost.passes, cost.memoryBytes) != 0) {
        throw std::runtime_error("a password cannot be hashed");
    }
    return hash;
}

bool MatchesPassword(const std::string& hash, std::string_view password, const HashingTurn&) {
    StartSodium();
    // The hash text carries its own salt and cost, so hashes made at another cost still match.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Backend::Secrets
