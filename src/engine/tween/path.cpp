/*
 * Flies an object along a smooth curve at an even speed. Reading the start also measures the curve
 * into a table of running distances. After that, each progress becomes a distance, which the table
 * turns back into a place on the curve. Showing reads the table, so the measuring has to come
 * first.
 */
#include <algorithm>
#include <memory>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/object.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"

namespace tween {
namespace {

/// An object this near to the first point counts as standing on it.
constexpr float kSamePoint = 1e-3f;

class Flight final : public Animation {
public:
    Flight(Object& object, std::vector<Vec3> points, float seconds, int resolution)
        : Animation(object, seconds),
          _object(object),
          _points(std::move(points)),
          _resolution(std::max(resolution, 1)) {
        _points.reserve(_points.size() + 1);
        _distances.reserve(_points.size() * _resolution + 1);
    }

private:
    // Must run only once: a second run would shift relative points again and lengthen the table.
    void ReadStart() override {
        const Vec3 start = _object.WorldPosition();
        if (relative) {
            for (Vec3& point : _points) point += start;
        }
        if (_points.empty() || glm::distance(start, _points.front()) > kSamePoint) {
            _points.insert(_points.begin(), start);
        }

        _distances.push_back(0);
        for (int sample = 1; sample <= LastPoint() * _resolution; ++sample) {
            _distances.push_back(_distances.back() + glm::distance(At(sample - 1), At(sample)));
        }
    }

    void Show(float progress) override {
        // An ease may overshoot. Below 0 the object stays on the first point; past the full length
        // no entry is greater, so it stays on the last.
        const float distance = std::max(progress, 0.f) * _distances.back();
        const auto next = std::ranges::upper_bound(_distances, distance);
        if (next == _distances.end()) return _object.SetWorldPosition(_points.back());
        const auto last = next - 1;
        // The entry at `next` is strictly greater than the one at `last`, so this never divides by
        // zero. Between entries 4 and 6, a distance of 5 lies half a sample on.
        _object.SetWorldPosition(At(last - _distances.begin() + (distance - *last) / (*next - *last)));
    }

    int LastPoint() const { return static_cast<int>(_points.size()) - 1; }

    /// The point of the curve at a sample, or between two.
    Vec3 At(float sample) const {
        const float place = sample / _resolution;
        const int segment = static_cast<int>(place);
        // Past either end the end point is repeated. At resolution 10, sample 25 lies halfway from
        // point 2 to point 3, shaped by points 1 and 4.
        const auto point = [&](int offset) { return _points[std::clamp(segment + offset, 0, LastPoint())]; };
        return glm::catmullRom(point(-1), point(0), point(1), point(2), place - segment);
    }

    Object& _object;
    std::vector<Vec3> _points;
    int _resolution;
    /// How far along the curve each sample lies.
    std::vector<float> _distances;
};

}  // namespace

Tween Path(Object& object, std::vector<Vec3> points, float seconds, int resolution) {
    return Start(std::make_unique<Flight>(object, std::move(points), seconds, resolution));
}

}  // namespace tween
