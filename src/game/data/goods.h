#pragma once

/// What a bundle holds: coins, and as many hammers as colour hammers.
struct Goods {
    int coins = 0;
    int boosters = 0;

    /// Stores the boosters. The coins go through a coin counter, which also shows them arriving.
    void GrantBoosters() const;
};
