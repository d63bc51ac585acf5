/*
 * Fills the tables by plain SQL in a single batch: users, then their scores, then the grouped
 * counts that are read from those scores.
 */
#include "full_board.h"

#include <fmt/format.h>
#include <pqxx/pqxx>

#include "backend/database.h"

void FillBoards(const ScratchSchema& schema, int players, int values) {
    Backend::Database::Open({.database = schema.Url()});
    // The remainders spread the rows evenly: with 4 players and 3 values, the scores are 1, 2, 0,
    // 1 and the countries FR, GB, US, DE. Zero values would divide by zero.
    schema.Run(fmt::format(
        "INSERT INTO users (id, secret_hash) SELECT 'user-' || i, '' FROM generate_series(1, {0}) i;"
        "ALTER TABLE scores DISABLE TRIGGER USER;"
        "INSERT INTO scores (player, user_id, value, name, country, avatar) "
        "SELECT 'user-' || i, 'user-' || i, i % {1}, 'Player', "
        "(ARRAY['DE', 'FR', 'GB', 'US'])[i % 4 + 1], 'fox' FROM generate_series(1, {0}) i;"
        "ALTER TABLE scores ENABLE TRIGGER USER;"
        "INSERT INTO board_counts SELECT 'Global', value, arrival / 8192, count(*) FROM scores "
        "GROUP BY value, arrival / 8192;"
        "INSERT INTO board_counts SELECT 'Country_' || country, value, arrival / 8192, count(*) "
        "FROM scores GROUP BY country, value, arrival / 8192;"
        "ANALYZE",
        players, values));
    // PostgreSQL refuses VACUUM inside a transaction, and a batch of statements counts as one, so
    // it runs alone here.
    pqxx::connection connection(schema.Url());
    pqxx::nontransaction(connection).exec("VACUUM ANALYZE scores");
}
