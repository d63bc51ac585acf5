/*
 * Makes two idle light effects, a pulsing glow and slowly turning rays, both on real time so that
 * they move even while game time is stopped.
 */
#include "framework/ui/glow.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace {

class SlowTurn final : public Component {
    void OnCreate() override { _canvas = GetObject().FindAbove<ui::Canvas>(); }
    void OnFrame() override {
        constexpr float kDegreesPerSecond = 10;
        if (!_canvas->IsLive()) return;
        const float angle = GetObject().LocalRotation().z + kDegreesPerSecond * Time::RealDelta();
        // Wraps the angle so that it stays below 360 however long the rays are up: 359.9 plus 0.2
        // gives 0.1.
        GetObject().SetLocalRotation({0, 0, std::fmod(angle, 360.f)});
    }

    const ui::Canvas* _canvas = nullptr;
};

}  // namespace

tween::Tween PulseGlow(render::Drawable& glow, float peak) {
    // Starting at 0 matches the end of a round, so the repeats join without a jump.
    glow.SetAlpha(0);
    return tween::Sequence(glow)
        .Next(tween::Fade(glow, peak, 1))
        .Next(tween::Fade(glow, 0, 0.5f))
        .Pause(2)
        .Repeat(tween::kForever)
        .OnRealTime();
}

Object& AddRays(Object& parent, kit::Spot spot, Color color) {
    return kit::Art(parent, spot, "effects/rays", color).GetObject().Add<SlowTurn>().GetObject();
}
