#include "engine/tween/ease.h"

#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace {

/// In the order of Ease.
constexpr float (*kCurves[])(const float&) = {
    glm::linearInterpolation, glm::sineEaseIn,       glm::sineEaseOut,        glm::sineEaseInOut,
    glm::quadraticEaseIn,     glm::quadraticEaseOut, glm::quadraticEaseInOut, glm::cubicEaseIn,
    glm::cubicEaseOut,        glm::cubicEaseInOut,   glm::circularEaseIn,     glm::circularEaseOut,
    glm::circularEaseInOut,   glm::backEaseIn,       glm::backEaseOut,        glm::backEaseInOut,
    glm::elasticEaseOut,      glm::bounceEaseOut,
};
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas miss their ends by a hair, and a tween must not.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)](t);
}
