#pragma once

#include "engine/core/routine.h"

class Object;

namespace render {
class Label;
}

/// How a change of the balance is shown. The coins have been stored before any of this starts.
namespace CoinEffects {

/// One coin for every ten credited, and 15 at most.
int CoinsFor(int volume);

/// Bursts pooled copies of the template from the middle of the target's screen, and flies them to the
/// coinTemplate.
void Fly(Clock clock, Object& coinTemplate, int coins);

/// Counts the label from the figure it shows to the stored balance. A label that shows no figure counts from
/// the balance as it was before `volume` was added.
Routine Count(Clock clock, render::Label& label, int volume);

/// A whole credit: after the delay, the sound and the flying coins; as they land, the count.
Routine Credit(Clock clock, float delay, Object& coinTemplate, int coins, render::Label& label, int volume);

}  // namespace CoinEffects
