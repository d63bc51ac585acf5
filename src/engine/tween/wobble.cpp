#include <algorithm>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"

namespace tween {
namespace {

/// Swings an object's scale from side to side, less far each time, and back to where it began.
class Wobble final : public Animation {
public:
    /// `vibrato` is in swings a second. `swing` gives each one at full strength, by its number.
    Wobble(Object& object, float seconds, int vibrato, const std::function<Vec3(int)>& swing)
        : Animation(object, seconds), _object(object) {
        ease = Ease::Linear;
        // The way back to rest is one of the swings.
        const int outward = std::max(static_cast<int>(vibrato * seconds) - 1, 1);
        _stops.emplace_back(0);
        for (int i = 0; i < outward; ++i) _stops.push_back(swing(i) * (1 - static_cast<float>(i) / outward));
        _stops.emplace_back(0);
    }

private:
    void ReadStart() override { _rest = _object.Scale(); }

    void Show(float progress) override {
        const int swings = static_cast<int>(_stops.size()) - 1;
        const float place = std::clamp(progress, 0.f, 1.f) * swings;
        const int swing = std::min(static_cast<int>(place), swings - 1);
        _object.SetScale(_rest +
                         glm::mix(_stops[swing], _stops[swing + 1], Eased(Ease::OutQuad, place - swing)));
    }

    Object& _object;
    std::vector<Vec3> _stops;
    Vec3 _rest{1};
};

}  // namespace

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto swing = [&](int number) { return number % 2 == 0 ? punch : punch * -elasticity; };
    return Start(std::make_unique<Wobble>(object, seconds, vibrato, swing));
}

Tween ShakeScale(Object& object, float strength, float seconds, int vibrato, float randomness) {
    constexpr float kHalfTurn = 180;
    float degrees = Random::Looks().Between(-kHalfTurn, kHalfTurn);
    const auto swing = [&](int) {
        degrees += kHalfTurn + Random::Looks().Between(-randomness, randomness);
        return RotationMatrix({0, 0, degrees}) * Vec3(strength, 0, 0);
    };
    return Start(std::make_unique<Wobble>(object, seconds, vibrato, swing));
}

}  // namespace tween
