#pragma once

#include "engine/tween/tween.h"
#include "theme/kit.h"

/// Lets a glow swell to `peak`, fade and rest, over and over on real time, until the tween is killed.
tween::Tween PulseGlow(render::Drawable& glow, float peak);

/// Rays of light to stand behind a prize. They turn slowly while their canvas is on.
Object& AddRays(Object& parent, kit::Spot spot, Color color = palette::Gold.WithAlpha(0.55f));
