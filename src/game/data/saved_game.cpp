/*
 * Turns a running game into a JSON object and back. Numbers pass through Read, which throws
 * std::range_error for a wrong type or a value out of range, and ReadCubes throws the same for a
 * bad list. FromJson catches it, so its caller gets a complete game or nothing. Both directions
 * spell out the same keys, so a key that changes in one must change in the other.
 */
#include "game/data/saved_game.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/json_extension.h"

namespace {

using Kestrum::ExtensionMethods::JSONExtension::Json;

struct Range {
    double least;
    double most;
};

// The default bounds are those of the target type, which keeps the cast in Read within what the
// type can hold. The lower one is lowest(), as min() of a floating type is its smallest positive
// value.
template <class Number>
constexpr Range kAny{std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()};

constexpr Range kIndex{0, 1000};
constexpr Range kIndexOrNone{-1, kIndex.most};
/// Generous: cubes that are dropped on a full well pile up above its rim.
constexpr Range kAcross{-3, 3};
constexpr Range kUpward{-1, 30};
constexpr Range kDegrees{-36'000, 36'000};
constexpr std::size_t kMostCubes = 150;

// Compares as a double before it narrows: 3e9 for an int is refused, not converted. A fraction
// within the range is cut off, so 2.7 reads as 2 for an int. A missing member gives 0 without a
// look at the range.
template <class Number>
Number Read(const Json& object, const char* key, Range range = kAny<Number>) {
    const auto member = object.find(key);
    if (member == object.end()) return 0;
    if (!member->is_number()) throw std::range_error(fmt::format("\"{}\" is not a number", key));
    const auto number = member->get<double>();
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(number >= range.least && number <= range.most)) {
        throw std::range_error(fmt::format("\"{}\" is {}", key, number));
    }
    return static_cast<Number>(number);
}

std::vector<SavedGame::Cube> ReadCubes(const Json& json) {
    const auto list = json.find("blocks");
    if (list == json.end()) return {};
    if (!list->is_array()) throw std::range_error("\"blocks\" is not a list");
    // Tested before a cube is read: 150 entries pass, 151 refuse the whole game.
    if (list->size() > kMostCubes) throw std::range_error(fmt::format("it has {} cubes", list->size()));

    std::vector<SavedGame::Cube> cubes;
    for (const Json& cube : *list) {
        const auto read = [&](const char* key, Range range) { return Read<float>(cube, key, range); };
        cubes.push_back({{read("posX", kAcross), read("posY", kUpward), read("posZ", kAcross)},
                         {read("rotX", kDegrees), read("rotY", kDegrees), read("rotZ", kDegrees)},
                         Read<int>(cube, "index", kIndex)});
    }
    return cubes;
}

}  // namespace

Json SavedGame::ToJson() const {
    // An explicit array, because a default Json is null: an empty board would then be stored as
    // null, which ReadCubes refuses as not a list.
    Json cubes = Json::array();
    for (const auto& [position, rotation, index] : blocks) {
        cubes.push_back({{"posX", position.x},
                         {"posY", position.y},
                         {"posZ", position.z},
                         {"rotX", rotation.x},
                         {"rotY", rotation.y},
                         {"rotZ", rotation.z},
                         {"index", index}});
    }
    return {{"gameDuration", gameDuration},          {"score", score},
            {"currentNumIndex", currentNumIndex},    {"canShowNextBlock", canShowNextBlock},
            {"nextBlockIndex", nextBlockIndex},      {"blocks", std::move(cubes)},
            {"highestIndex", highestIndex},          {"reviveTime", reviveTime},
            {"ObstacleTurnCount", ObstacleTurnCount}};
}

std::optional<SavedGame> SavedGame::FromJson(const Json& json) {
    // An object without members is refused here, as otherwise its missing numbers would read as 0
    // and pass for a game.
    if (!json.is_object() || json.empty()) return std::nullopt;
    try {
        SavedGame game;
        game.gameDuration = Read<float>(json, "gameDuration");
        game.score = Read<double>(json, "score");
        game.currentNumIndex = Read<int>(json, "currentNumIndex", kIndexOrNone);
        game.canShowNextBlock =
            Kestrum::ExtensionMethods::JSONExtension::GetBool(json, "canShowNextBlock", false);
        game.nextBlockIndex = Read<int>(json, "nextBlockIndex", kIndexOrNone);
        game.blocks = ReadCubes(json);
        game.highestIndex = Read<int>(json, "highestIndex", kIndex);
        // The upper bound is half of the largest int, so a count that is read here can still be
        // raised without overflow.
        game.reviveTime = Read<int>(json, "reviveTime", {0, kAny<int>.most / 2});
        game.ObstacleTurnCount = Read<int>(json, "ObstacleTurnCount");
        return game;
    } catch (const std::range_error& reason) {
        Log::Warning("The saved game cannot be used: {}", reason.what());
        return std::nullopt;
    }
}
