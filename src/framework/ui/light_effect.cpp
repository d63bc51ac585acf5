/*
 * Makes a sparkle flash at intervals of its own: OnStart draws the interval and a starting point
 * within it, and OnFrame counts real time and calls Flash whenever the interval is over.
 */
#include "framework/ui/light_effect.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

void LightEffect::OnStart() {
    constexpr float kLongestLoop = 1.5f;
    _canvas = GetObject().FindAbove<ui::Canvas>();
    GetObject().SetScale(0);
    // The set value is the minimum: 2 becomes something from 2 to 3 seconds.
    loopTime = Random::Looks().Between(loopTime, loopTime * kLongestLoop);
    timeCounter = Random::Looks().Between(0, loopTime);
    originalPos = GetObject().AnchoredPosition();
}

void LightEffect::OnFrame() {
    if (!_canvas->IsLive()) return;
    timeCounter += Time::RealDelta();
    if (timeCounter <= loopTime) return;
    timeCounter = 0;
    Flash();
}

void LightEffect::Flash() {
    Object& sparkle = GetObject();
    tween::Kill(sparkle);
    sparkle.SetScale(0);
    // Strays from the stored place, not the current one, so the offsets never add up.
    sparkle.SetAnchoredPosition(originalPos + Random::Looks().InUnitCircle() * randomRange);
    tween::Scale(sparkle, Random::Looks().Between(minSize, maxSize), duration).OnRealTime();
    // Waits out the growth, so the two scalings do not overlap.
    tween::Scale(sparkle, 0, duration).After(duration).OnRealTime();
}

LightEffect& AddSparkle(Object& parent, kit::Spot spot, Color color) {
    return kit::Art(parent, spot, "effects/sparkle", color).GetObject().Add<LightEffect>();
}
