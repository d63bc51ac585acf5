#pragma once

#include "backend/accounts.h"

/// The leaderboards "Global" and "Country_<code>": views of one row per player, by value and then by who
/// reached it first.
namespace Backend::Boards {

/// Keeps the player's highest value, and takes the new name, country and avatar.
Json Post(Database& database, const Caller& caller, const Json& request);

/// Inside a transaction: moves a guest's row to an account, which keeps the better of the two as a post
/// would. The guest is then on no board.
void HandOver(Database& database, const std::string& guestId, const std::string& accountId);

/// The best rows, best first.
Json Top(Database& database, const std::string& board);

/// The caller's place from 0, or -1, with their value.
Json Rank(Database& database, const Caller& caller, const Json& request);

}  // namespace Backend::Boards
