#pragma once

namespace monkey {

class Player;

/// Before the first frame, stores a past drawn by chance: none, or coins, boosters, records and a game under
/// way, so that short runs meet what a player meets only after weeks.
void StoreAPast(Player& player);

}  // namespace monkey
