/*
 * Checks purchase grants and keeps them in paid_grants, where an id can stand once. Keep validates
 * the whole request before its transaction starts, then inserts the row; if the id is already
 * there, it compares the contents to tell a repeat from a different purchase. That comparison
 * relies on Goods giving equal goods the same text. List parses that text back into JSON, and
 * Check applies the same form rules without a database. Bad input ends in a thrown Refusal.
 */
#include "backend/grants.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/database.h"

namespace Backend::Grants {
namespace {

// A purchase id is the store's order id or 128 bits drawn by chance: letters, digits and a few marks.
constexpr std::size_t kShortestId = 16;
constexpr std::size_t kLongestId = 64;
constexpr std::size_t kLongestProduct = 64;
// More than any product of the catalogue brings, by far.
constexpr std::int64_t kMostCoins = 10'000'000;
constexpr std::int64_t kMostBoosters = 100'000;
constexpr std::int64_t kFirstSeason = 200001;
constexpr std::int64_t kLastSeason = 999912;

/// A whole number of the goods, and the most that a grant may bring of it.
struct Bounded {
    const char* key;
    std::int64_t most;
};

// The order here and in kFlags is the order of the members in the stored text. Changing it would
// make a repeated grant differ from its row and be refused as a conflict.
constexpr Bounded kAmounts[] = {{"coins", kMostCoins}, {"hammers", kMostBoosters}, {"colors", kMostBoosters}};
constexpr const char* kFlags[] = {"pass", "noAds"};

bool IsIdCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_' || c == '.' || c == ':';
}

bool IsWord(const Json& value, std::size_t shortest, std::size_t longest) {
    // Null when the value is no string, so a number or an object fails the test instead of
    // throwing.
    const auto* text = value.get_ptr<const std::string*>();
    return text && text->size() >= shortest && text->size() <= longest &&
           std::ranges::all_of(*text, IsIdCharacter);
}

std::string Word(const Json& grant, const char* key, std::size_t shortest, std::size_t longest) {
    const Json& member = Member(grant, key);
    if (!IsWord(member, shortest, longest))
        throw Refusal(kBadRequest, fmt::format("\"{}\" must be {} to {} letters, digits or marks.", key,
                                               shortest, longest));
    return member.get<std::string>();
}

std::int64_t Amount(const Json& goods, const char* key, std::int64_t most) {
    const Json& value = Member(goods, key);
    // An unsigned number too large for 64 signed bits wraps to a negative one here, so
    // 18446744073709551615 reads as -1 and is refused too.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > most)
        throw Refusal(kBadRequest, fmt::format("\"{}\" must be a whole number from 0 to {}.", key, most));
    return value.get<std::int64_t>();
}

bool Flag(const Json& goods, const char* key) {
    const Json& value = Member(goods, key);
    if (!value.is_boolean()) throw Refusal(kBadRequest, fmt::format("\"{}\" must be true or false.", key));
    return value.get<bool>();
}

void RequireAccount(const Caller& caller) {
    // An account's two ids are equal; a caller whose ids differ is taken for a guest.
    if (caller.playerId != caller.userId)
        throw Refusal(kForbidden, "A guest's purchases stay on its device.");
}

/// The goods as they are kept: the checked members alone, in one order.
Json Goods(const Json& grant) {
    const Json& given = Member(grant, "goods");
    if (!given.is_object()) throw Refusal(kBadRequest, "\"goods\" must be an object.");
    // Built afresh rather than copied, so unknown members of the request are dropped and the
    // sender's member order does not matter.
    Json goods = Json::object();
    bool brings = false;
    for (const auto& [key, most] : kAmounts) {
        goods[key] = Amount(given, key, most);
        brings = brings || goods[key] != 0;
    }
    for (const char* key : kFlags) {
        goods[key] = Flag(given, key);
        // One amount above 0 or one true flag is enough. The season does not count, so a grant
        // with a season alone is refused below.
        brings = brings || goods[key].get<bool>();
    }
    const Json& season = Member(given, "season");
    // Anything but an integer becomes -1, which the range test below refuses.
    const std::int64_t number = season.is_number_integer() ? season.get<std::int64_t>() : -1;
    const std::int64_t month = number % 100;
    // The range alone would let through 202513, so the last two digits are tested as well: 202504
    // gives month 4 and passes, 202513 gives 13 and does not. 0 skips these tests.
    if (number != 0 && (number < kFirstSeason || number > kLastSeason || month < 1 || month > 12))
        throw Refusal(kBadRequest, "\"season\" must be 0 or a year and month, such as 202504.");
    goods["season"] = number;
    if (!brings) throw Refusal(kBadRequest, "The grant brings nothing.");
    return goods;
}

}  // namespace

bool IsId(const Json& id) {
    return IsWord(id, kShortestId, kLongestId);
}

void Check(const Json& grant) {
    if (!grant.is_object()) throw Refusal(kBadRequest, "A grant must be an object.");
    Word(grant, "id", kShortestId, kLongestId);
    Word(grant, "product", 1, kLongestProduct);
    // Called for its refusals; the goods it returns are not needed.
    Goods(grant);
}

Json List(Database& database, const Caller& caller) {
    RequireAccount(caller);
    const Rows rows = database.Transact([&] {
        // Grants kept in the same second are ordered by id, so the list has a stable order.
        return database.Query(
            "SELECT id, product, goods, granted FROM paid_grants WHERE user_id = $1 ORDER BY granted, id",
            caller.userId);
    });
    Json grants = Json::array();
    for (const Row& row : rows) {
        grants.push_back({{"id", row.Text(0)},
                          {"product", row.Text(1)},
                          {"goods", Json::parse(row.Text(2))},
                          {"account", caller.userId},
                          {"time", row.Integer(3)}});
    }
    return {{"grants", grants}};
}

Json Keep(Database& database, const Caller& caller, const Json& request, std::int64_t now) {
    RequireAccount(caller);
    if (TextMember(request, "userId") != caller.userId)
        throw Refusal(kForbidden, "That is not your account.");
    const std::string id = Word(request, "id", kShortestId, kLongestId);
    const std::string product = Word(request, "product", 1, kLongestProduct);
    // This text is both what is stored and what a repeat is compared with.
    const std::string goods = Goods(request).dump();
    return database.Transact([&] {
        const Rows count =
            database.Query("SELECT count(*) FROM paid_grants WHERE user_id = $1", caller.userId);
        // Grants sent side by side may pass the bound by a few: it bounds the record's size, no more.
        const bool isFull = count[0].Integer(0) >= kMostGrants;
        // A full account skips the insert but not the lookup below, so a repeat of a grant it
        // already holds still succeeds.
        if (!isFull) {
            const Rows made = database.Query(
                "INSERT INTO paid_grants (id, user_id, product, goods, granted) VALUES ($1, $2, $3, $4, $5) "
                "ON CONFLICT (id) DO NOTHING",
                id, caller.userId, product, goods, now);
            if (made.changed > 0) return Json{{"kept", true}};
        }
        const Rows held = database.Query("SELECT user_id, product, goods FROM paid_grants WHERE id = $1", id);
        // Full and the id unknown: this is a new grant, and there is no room for it.
        if (isFull && held.empty()) {
            throw Refusal(kBadRequest,
                          fmt::format("The account holds {} purchases, as many as it may.", kMostGrants));
        }
        // The test for empty comes first because held[0] throws when there is no row. An id held
        // by another account, or with another product or other goods, is a conflict.
        if (held.empty() || held[0].Text(0) != caller.userId || held[0].Text(1) != product ||
            held[0].Text(2) != goods) {
            throw Refusal(kConflict, "Another purchase has that id.");
        }
        // The same grant was kept earlier: a success, with false to say that this request added
        // nothing.
        return Json{{"kept", false}};
    });
}

}  // namespace Backend::Grants
