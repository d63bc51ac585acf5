#include "engine/render/shine.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace render {
namespace {

/// The band travels to the right and a little downward, so it leans like a slash.
constexpr Vec2 kDirection{0.92f, -0.39f};
/// Half the band's width, as a share of the rectangle's shorter side.
constexpr float kReach = 0.36f;

}  // namespace

void Shine::Play() {
    _startedAt = Time::RealTotal();
}

float Shine::Progress() const {
    if (!_startedAt && !loopRest) return 1;
    const double elapsed = Time::RealTotal() - _startedAt.value_or(0);
    return static_cast<float>(loopRest ? std::fmod(elapsed, seconds + *loopRest) : elapsed) / seconds;
}

void Shine::Draw(Painter& painter) const {
    if (!IsPlaying()) return;
    const Box rect = GetObject().Rect();
    const float reach = kReach * std::min(rect.Size().x, rect.Size().y);
    const float travel = glm::dot(glm::abs(kDirection), rect.Size()) + 2 * reach;
    const Vec2 centre = rect.Centre() + kDirection * travel * (Progress() - 0.5f);
    const Picture* picture = GetObject().Get<Picture>();
    painter.PaintLight({centre, kDirection * reach}, GetColor(), rect, radius,
                       picture ? picture->sprite : Sprite());
}

}  // namespace render
