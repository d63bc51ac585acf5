#pragma once

namespace monkey {

struct Trial;

/// Rehearses some play and a purchase, has plinthar-drive repeat them, and kills it on the way. The store
/// must then open and hold the purchase whole or not at all; the next start must deliver what was paid for,
/// once, and play. By the seed, the purchase is one in a shop, a continue paid for with coins, or one of two
/// devices on one account, the other of which then plays a game more and uploads its own goods over it.
/// Throws a Finding.
void RunKillTrial(Trial& trial);

}  // namespace monkey
