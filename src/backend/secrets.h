#pragma once

#include <string>
#include <string_view>

#include "backend/options.h"

/// Tokens and hashes, from libsodium.
namespace Backend::Secrets {

/// 32 hexadecimal digits that cannot be guessed.
std::string NewToken();

/// A quick hash in hexadecimal: enough for a token, not for a password.
std::string Digest(std::string_view text);

/// A salted Argon2id hash that records its own cost.
std::string HashPassword(std::string_view password, PasswordCost cost);

bool MatchesPassword(const std::string& hash, std::string_view password);

}  // namespace Backend::Secrets
