#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

/// A running game as it is stored.
struct SavedGame {
    struct Cube {
        Vec3 position{0};
        Vec3 rotation{0};
        int index = 0;
    };

    float gameDuration = 0;
    double score = 0;
    /// The waiting cube's index and the next one's; -1 for none.
    int currentNumIndex = -1;
    bool canShowNextBlock = false;
    int nextBlockIndex = -1;
    std::vector<Cube> blocks;
    int highestIndex = 0;
    int reviveTime = 0;
    int ObstacleTurnCount = 0;

    nlohmann::ordered_json ToJson() const;
    /// A missing member reads as 0. Nothing for what is not an object with members, and nothing, with the
    /// reason logged, for a game that cannot have been played.
    static std::optional<SavedGame> FromJson(const nlohmann::ordered_json& json);
};
