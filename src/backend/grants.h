#pragma once

#include <cstdint>

#include "backend/accounts.h"

/// What each account has paid for: one row for each purchase, kept once, never changed or removed by anything
/// but the account's deletion. A save upload does not touch it, so a device that never saw a purchase learns
/// of it here.
namespace Backend::Grants {

/// The most grants that an account keeps: more than any player buys, and few enough that the whole record,
/// at its longest, is an answer that the game takes. Past it, a grant is refused and stays, with the goods
/// that it brought, on its device.
constexpr std::int64_t kMostGrants = 2000;

/// Whether the value has the form of a purchase id.
bool IsId(const Json& id);

/// Refuses a grant whose id, product or goods no purchase could have. The game checks what it reads with it.
void Check(const Json& grant);

/// The caller's grants, oldest first: `grants`, each with `id`, `product`, `goods`, `account` and `time`.
Json List(Database& database, const Caller& caller);

/// Keeps the grant in the request (`userId`, `id`, `product`, `goods`) for the caller's account. Sending it
/// again changes nothing; an id that another purchase has is refused.
Json Keep(Database& database, const Caller& caller, const Json& request, std::int64_t now);

}  // namespace Backend::Grants
