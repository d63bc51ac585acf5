#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "drive/driver.h"
#include "engine/core/random.h"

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

private:
    void ClosePopups();

    drive::Driver _driver;
    Random _chance;
};

}  // namespace bots
