/*
 * Helpers for numbers, angles, texts and slot arrays that keep no state of their own between
 * calls. The scale of the screen is measured by taking two neighbouring pixels into the world, and
 * PixelsPerUnit is the reciprocal of that. Add leaves the question of overlap to CanAdd.
 */
#include "framework/extension_methods.h"

#include <algorithm>
#include <cmath>

#include "engine/core/display.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "framework/big_integer.h"

namespace ExtensionMethods {

std::string ConvertToSmallText(double value, int offset) {
    return Kestrum::BigInteger::ToDisplayString(value, offset);
}

double Lerp(double a, double b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

// The remainder keeps the sign of the angle, and only one above 45 is turned back: 170 leaves 80
// and becomes -10, while -80 stays -80.
Vec3 ConvertToRightAngle(Vec3 angle) {
    const float z = std::fmod(angle.z, 90.f);
    return {angle.x, angle.y, z > 45 ? z - 90 : z};
}

float UnitsPerPixel(const render::Camera& camera) {
    // How far the world's origin lies from the camera along its forward direction.
    const float depth = glm::dot(-camera.GetObject().WorldPosition(), camera.Forward());
    return glm::distance(camera.ToWorld(Display::FromPixel({0, 0}), depth),
                         camera.ToWorld(Display::FromPixel({1, 0}), depth));
}

float PixelsPerUnit(const render::Camera& camera) {
    return 1 / UnitsPerPixel(camera);
}

std::string GetNameOfLevel(std::string_view s) {
    constexpr std::size_t kPrefixLength = 7;
    // The start is capped because substr throws beyond the end; a text of five characters gives an
    // empty name.
    return std::string(s.substr(std::min(kPrefixLength, s.size())));
}

void CopyToClipboard(const std::string& s) {
    Host::Current().SetClipboard(s);
}

bool CheckComplete(std::span<const int> data) {
    return std::ranges::find(data, 0) == data.end();
}

bool CanAdd(std::span<const int> data, std::span<const int> data01) {
    for (std::size_t i = 0; i < std::min(data.size(), data01.size()); ++i) {
        if (data[i] == 1 && data01[i] == 1) return false;
    }
    return true;
}

std::vector<int> Add(std::span<const int> data, std::span<const int> data01) {
    if (data.size() != data01.size()) Log::Warning("2 arrays must have same lenght");
    std::vector<int> sum(data.begin(), data.end());
    if (!CanAdd(data, data01)) return sum;
    for (std::size_t i = 0; i < std::min(data.size(), data01.size()); ++i) {
        if (data01[i] == 1) sum[i] = 1;
    }
    return sum;
}

std::vector<int> V2ToPieceData(glm::ivec2 pair) {
    constexpr int kSlots = 6;
    std::vector<int> slots(kSlots);
    // Adding kSlots before the last remainder brings a negative start into range: x = 2 and y = -1
    // take slots 5 and 0.
    for (int k = 0; k < std::clamp(pair.x, 1, kSlots); ++k)
        slots[(pair.y % kSlots + kSlots + k) % kSlots] = 1;
    return slots;
}

}  // namespace ExtensionMethods
