#pragma once

#include "framework/singleton.h"
#include "game/constant.h"

/// The range of indices that new cubes are dealt from. It follows the running game's highest cube.
class BlockIndexController final : public Kestrum::SingletonMono<BlockIndexController> {
public:
    /// The lowest index that is dealt, and one above the highest.
    int BotLimit = Constant::DEFAULT_BOT_LIMIT;
    int TopLimit = Constant::DEFAULT_TOP_LIMIT;
    /// The record that moves the range up next.
    int indexToRemoveSmallBlock = Constant::INDEX_TO_REMOVE_SMALLEST_NUM;

    /// Draws a new cube's index. The lower ones are the likelier.
    int ValidIndex() const;
    /// Moves the range up if the running game's record asks for that, and says whether it did.
    bool OnHighestIndexChange();
    /// Back to the range of a new game.
    void Init();
    /// Puts both limits where `indexToRemoveSmallBlock` implies.
    void UpdateLimit();
};
