/*
 * Keeps one JSON document per user, stored whole as text in a row of `saves`. Reading and writing
 * both turn the path into keys below the caller's own root before they touch the database, then
 * load the document and walk down it key by key. A write changes the tree in memory and stores all
 * of it again within one transaction.
 */
#include "backend/saves.h"

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/database.h"

namespace Backend::Saves {
namespace {

// For user u1, "UserData/u1/a/b" gives the keys a and b, and "UserData/u1" gives none, which means
// the whole save. The added slash lets that bare root match while "UserData/u12" still does not.
std::vector<std::string> KeysWithinSave(const Caller& caller, const std::string& path) {
    const std::string root = "UserData/" + caller.userId + "/";
    const std::string closed = path + "/";
    if (!closed.starts_with(root)) throw Refusal(kForbidden, "That is not your save.");

    std::vector<std::string> keys;
    std::istringstream rest(closed.substr(root.size()));
    for (std::string key; std::getline(rest, key, '/');) {
        const auto isPrintable = [](char c) { return c >= ' ' && c <= '~'; };
        if (key.empty() || !std::ranges::all_of(key, isPrintable))
            throw Refusal(kBadRequest, "The path is malformed.");
        keys.push_back(key);
    }
    return keys;
}

Json Load(Database& database, const Caller& caller) {
    const Rows row = database.Query("SELECT json FROM saves WHERE user_id = $1", caller.userId);
    return row.empty() ? Json() : Json::parse(row[0].Text(0));
}

}  // namespace

Json Read(Database& database, const Caller& caller, const std::string& path) {
    const auto keys = KeysWithinSave(caller, path);
    const Json save = database.Transact([&] { return Load(database, caller); });
    const Json* node = &save;
    for (const std::string& key : keys) {
        // A number or a list contains no key, so a path that runs through one ends here too.
        if (!node->contains(key)) return nullptr;
        node = &node->at(key);
    }
    return *node;
}

Json Write(Database& database, const Caller& caller, const std::string& path, const Json& value) {
    const auto keys = KeysWithinSave(caller, path);
    return database.Transact([&] {
        // Holds the row until the end, so that writes side by side each see the other's.
        database.Query(
            "INSERT INTO saves (user_id, json) VALUES ($1, 'null') ON CONFLICT (user_id) DO UPDATE SET json "
            "= "
            "saves.json",
            caller.userId);
        // Loaded inside the transaction, because PostgresStore may run this work again and must
        // then start from the row as it is.
        Json save = Load(database, caller);
        Json* node = &save;
        for (const std::string& key : keys) {
            // Whatever stands in the way is replaced: writing 1 at a/b over {"a": 5} gives {"a":
            // {"b": 1}}.
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[key];
        }
        *node = value;

        // The limits of one request hold for the whole save, however many requests built it.
        const std::string text = save.dump();
        if (text.size() > kMaxBodyBytes) throw Refusal(kTooLarge, "The save is too large.");
        ParseJson(text);
        database.Query(
            "INSERT INTO saves (user_id, json) VALUES ($1, $2) ON CONFLICT (user_id) DO UPDATE SET json = "
            "excluded.json",
            caller.userId, text);
        return Json::object();
    });
}

}  // namespace Backend::Saves
