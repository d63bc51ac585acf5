/*
 * Adds one count to both booster stocks, writing nothing for 0.
 */
#include "game/data/goods.h"

#include "game/data/game_data.h"

void Goods::GrantBoosters() const {
    if (boosters == 0) return;
    GameData::IncreaseHammeQuanlity(boosters);
    GameData::IncreaseBoosterColorQuanlity(boosters);
}
