#pragma once

#include <optional>

#include "engine/render/visual.h"

namespace render {

/// A band of light that sweeps over its object's picture, or else over its rounded rectangle, on real time.
/// Add it after what it shines on.
class Shine final : public Drawable {
public:
    explicit Shine(float cornerRadius = 0) : radius(cornerRadius) { SetAlpha(0.7f); }

    float radius;
    /// The length of a sweep.
    float seconds = 0.7f;
    /// When set, the band sweeps without being asked, and rests that many seconds between sweeps.
    std::optional<float> loopRest;

    /// Starts a sweep, from the beginning.
    void Play();
    bool IsPlaying() const { return Progress() < 1; }

    void Draw(Painter& painter) const override;

private:
    /// From 0 to 1 during a sweep, and 1 or more outside one.
    float Progress() const;

    std::optional<double> _startedAt;
};

}  // namespace render
