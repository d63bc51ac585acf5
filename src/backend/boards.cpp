#include "backend/boards.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "backend/database.h"

namespace Backend::Boards {
namespace {

constexpr std::string_view kCountryPrefix = "Country_";
constexpr char kNoSuchBoard[] = "There is no such leaderboard.";

// The stretch of arrivals that the database counts together, as its schema says.
constexpr std::int64_t kArrivalsPerCount = 8192;

/// Selects a board's rows: an SQL condition, and the value to bind to its $1; and the board's own name, as
/// the database counts it.
struct Filter {
    std::string condition;
    std::string country;
    std::string board;
};

// Players whose country is unknown share the board of the empty code.
bool IsCountryOrUnknown(std::string_view code) {
    return code.empty() || IsCountryCode(code);
}

std::optional<Filter> FilterOf(const std::string& board) {
    if (board == "Global") return Filter{"$1 = ''", "", board};
    if (!board.starts_with(kCountryPrefix)) return std::nullopt;
    const std::string country = UpperCase(board.substr(kCountryPrefix.size()));
    if (!IsCountryOrUnknown(country)) return std::nullopt;
    return Filter{"country = $1", country, std::string(kCountryPrefix) + country};
}

void RequireOwnId(const Caller& caller, const Json& request) {
    if (TextMember(request, "userId") != caller.playerId) throw Refusal(kForbidden, "That is not your id.");
}

Json Place(int rank, int score) {
    return {{"result", true}, {"body", {{"rank", rank}, {"score", score}}}};
}

}  // namespace

Json Post(Database& database, const Caller& caller, const Json& request) {
    RequireOwnId(caller, request);
    const Json& score = Member(request, "score");
    if (!score.is_number_unsigned() || score.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
        throw Refusal(kBadRequest, "The score must be a 32-bit integer, 0 or more.");
    }
    const int value = score.get<int>();
    const Json& meta = Member(request, "meta");
    const std::string name = TextMember(meta, "Name");
    const std::string country = UpperCase(TextMember(meta, "CountryCode"));
    const std::string avatar = TextMember(meta, "Avatar");
    if (!IsCountryOrUnknown(country)) throw Refusal(kBadRequest, "A country code is two letters.");

    return database.Transact([&] {
        // Takes the player's row first, so that posts side by side each see the other's value.
        const std::string insert =
            "INSERT INTO scores (player, user_id, value, name, country, avatar) VALUES ($1, $2, $3, $4, $5, "
            "$6)";
        database.Query(insert + " ON CONFLICT (player) DO UPDATE SET name = $4, country = $5, avatar = $6",
                       caller.playerId, caller.userId, value, name, country, avatar);
        // A better value is a new arrival, behind those who already have it.
        if (database.Query("DELETE FROM scores WHERE player = $1 AND value < $2", caller.playerId, value)
                .changed)
            database.Query(insert, caller.playerId, caller.userId, value, name, country, avatar);
        return Json{{"result", true}};
    });
}

void HandOver(Database& database, const std::string& guestId, const std::string& accountId) {
    // The row is taken first, so that no post of the guest's can land between its reading and its deletion.
    database.Query("UPDATE scores SET name = name WHERE user_id = $1", guestId);
    const Rows guest = database.Query(
        "SELECT arrival, value, name, country, avatar FROM scores WHERE user_id = $1", guestId);
    // Of two hand-overs side by side, only one deletes it.
    if (guest.empty() || database.Query("DELETE FROM scores WHERE user_id = $1", guestId).changed == 0)
        return;
    const Row& row = guest[0];
    const std::int64_t arrival = row.Integer(0), value = row.Integer(1);
    const auto putAs = [&](const std::string& conflict) {
        database.Query(
            "INSERT INTO scores (arrival, player, user_id, value, name, country, avatar) "
            "VALUES ($1, $2, $2, $3, $4, $5, $6)" +
                conflict,
            arrival, accountId, value, row.Text(2), row.Text(3), row.Text(4));
    };
    // As in a post, the account's row is taken first, or made as the guest's was. It gives way to a better
    // value, or to the same value reached first, which keeps its place.
    putAs(" ON CONFLICT (player) DO UPDATE SET name = scores.name");
    if (database
            .Query("DELETE FROM scores WHERE player = $1 AND (value < $2 OR (value = $2 AND arrival > $3))",
                   accountId, value, arrival)
            .changed)
        putAs("");
}

Json Top(Database& database, const std::string& board) {
    const auto filter = FilterOf(board);
    if (!filter) throw Refusal(kNotFound, kNoSuchBoard);
    return database.Transact([&] {
        const Rows found = database.Query("SELECT player, name, value, country, avatar FROM scores WHERE " +
                                              filter->condition + " ORDER BY value DESC, arrival LIMIT $2",
                                          filter->country, kTopCount);
        Json rows = Json::array();
        for (const Row& row : found) {
            rows.push_back({{"Id", row.Text(0)},
                            {"Name", row.Text(1)},
                            {"Value", row.Integer(2)},
                            {"CountryCode", row.Text(3)},
                            {"Avatar", row.Text(4)}});
        }
        return rows;
    });
}

Json Rank(Database& database, const Caller& caller, const Json& request) {
    RequireOwnId(caller, request);
    const auto filter = FilterOf(TextMember(request, "leaderboard"));
    if (!filter) return {{"result", false}, {"error", kNoSuchBoard}};
    return database.Transact([&] {
        const std::string onBoard = " FROM scores WHERE " + filter->condition;
        // In one statement, so that the player and the counts are seen as they stood at one moment. Those
        // with a higher value, and those of the same value in earlier stretches of arrivals, the database has
        // counted already; of those in the same stretch, each is one range of the board's index.
        const std::string counted = " FROM board_counts WHERE board = $3 AND value ";
        const Rows ahead = database.Query(
            "SELECT own.value, (SELECT coalesce(sum(players), 0)" + counted +
                "> own.value) + (SELECT coalesce(sum(players), 0)" + counted +
                "= own.value AND stretch < own.arrival / $4) + (SELECT count(*)" + onBoard +
                " AND value = own.value AND arrival >= own.arrival / $4 * $4 AND arrival < own.arrival) "
                "FROM (SELECT value, arrival" +
                onBoard + " AND player = $2) AS own",
            filter->country, caller.playerId, filter->board, kArrivalsPerCount);
        if (ahead.empty()) return Place(-1, 0);
        const auto value = static_cast<int>(ahead[0].Integer(0));
        return Place(static_cast<int>(ahead[0].Integer(1)), value);
    });
}

}  // namespace Backend::Boards
