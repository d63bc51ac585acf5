#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "engine/core/random.h"
#include "game/play_area/well_survey.h"

class GameActiveData;

namespace bots {

/// The x at which a careful player drops the cube that is waiting.
float Aim();

/// Plays the real game without a screen, a drop a second. It takes no continue and no booster.
class Player {
public:
    enum class Style {
        Random,
        /// Onto or beside an equal cube; failing that, low down and onto a higher number.
        Aiming,
    };

    /// Starts the app on a data folder, and a game in that mode.
    Player(const std::filesystem::path& dataDir, std::uint32_t seed, std::unique_ptr<GameActiveData> mode);

    /// Drops a cube, and waits for what comes of it.
    void TakeTurn(Style style);
    HeadlessHost& GetHost() { return _driver.GetHost(); }

    /// Over all turns so far: the frames in which any two cubes overlapped or a cube stood in a wall, and, at
    /// the end of each turn, the pairs of equal neighbours that were there unmerged at the end of the turn
    /// before too.
    int Overlaps() const { return _overlaps; }
    int Unmerged() const { return _unmerged; }

private:
    void ClosePopups();

    drive::Driver _driver;
    Random _chance;
    int _overlaps = 0;
    int _unmerged = 0;
    std::vector<std::pair<const Block*, const Block*>> _unmergedBefore;
};

}  // namespace bots
