/*
 * Collects independent helpers for device data, time, numbers, geometry and objects. The
 * identifier, the save path and the version number are worked out on first use and kept in per-run
 * variables; the other helpers keep nothing between calls.
 */
#include "framework/utility/utility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/host.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"

namespace Kestrum::Utility {
namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();

// -1 means not worked out yet, since 0 is a valid result for a version that can't be read.
PerRun<int> sVersionNumber{-1};
PerRun<std::string> sDeviceUDID;
PerRun<std::string> sSavePath;

}  // namespace

const std::string& GetUDID() {
    if (sDeviceUDID->empty()) *sDeviceUDID = Device::Id();
    return *sDeviceUDID;
}

const std::string& GetSavePath() {
    if (sSavePath->empty()) *sSavePath = Host::Current().Options().dataDir.string() + "/";
    return *sSavePath;
}

int GetVersionNumber() {
    if (*sVersionNumber < 0) *sVersionNumber = VersionNumberOf(AppInfo::Version());
    return *sVersionNumber;
}

int VersionNumberOf(std::string_view version) {
    std::int64_t number = 0;
    for (const char* next = version.begin();;) {
        std::uint32_t part = 0;
        const auto [end, error] = std::from_chars(next, version.end(), part);
        // "1.10.3" goes 1, then 1 * 10 + 10 = 20, then 20 * 10 + 3 = 203. The check below keeps
        // the number within int after each part, so the next step can't overflow 64 bits.
        number = number * 10 + part;
        // An empty part is an error too, so "", "1." and "1..2" give 0.
        if (error != std::errc() || number > kMostInt) return 0;
        if (end == version.end()) return static_cast<int>(number);
        if (*end != '.') return 0;
        next = end + 1;
    }
}

bool HasInternet() {
    return Host::Current().IsOnline();
}

DateTime GetCurrentTime() {
    return DateTime::UtcNow();
}

DateTime GetCurrentDate() {
    return GetCurrentTime().Date();
}

double GetCurrentTimeMillisecond() {
    return std::chrono::duration<double, std::milli>(GetCurrentTime() - DateTime()).count();
}

double GetCurrentTimeSecond() {
    return std::chrono::duration<double>(GetCurrentTime() - DateTime()).count();
}

std::string TimeFormat(float time) {
    // Capped as a double before the cast, which would be undefined for a larger value. NaN fails
    // the comparison and shows as 0; 59.2 becomes 60 and shows as "00:01:00".
    const int seconds = time > 0 ? static_cast<int>(std::min<double>(std::ceil(time), kMostInt)) : 0;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

float Lerp(float value1, float value2, float amount) {
    return value1 + (value2 - value1) * amount;
}

float NormalizeFloat(float value, int fractNum) {
    const auto power = static_cast<float>(std::pow(10.0, fractNum));
    const float scaled = value * power;
    // Written as a negation so that NaN also returns unchanged.
    if (!(std::abs(scaled) < static_cast<float>(kMostInt))) return value;
    const auto rounded = static_cast<float>(std::lrint(scaled));
    // 1.25 to one decimal: 12.5 rounds to 12, giving 1.2. The test for zero turns a negative zero
    // into a plain one.
    return rounded == 0 ? 0 : rounded / power;
}

float AngleInDeg(Vec3 vec1, Vec3 vec2) {
    constexpr float kLeastLengths = 1e-15f;
    const float lengths = std::sqrt(glm::dot(vec1, vec1) * glm::dot(vec2, vec2));
    if (lengths < kLeastLengths) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(vec1, vec2) / lengths, -1.f, 1.f)));
    // From +x to +z the cross product points down, so the angle is -90.
    return glm::cross(vec1, vec2).y < 0 ? -angle : angle;
}

Vec2 WorldToScreenPointProjected(const render::Camera& camera, Vec3 worldPos) {
    constexpr float kJustBeyond = 1.01f;
    const float depth = glm::dot(camera.Forward(), worldPos - camera.GetObject().WorldPosition());
    // Moves the point along the view direction only: from a depth of -2 it goes 2.02 forward, to
    // 0.02.
    if (depth <= 0) worldPos -= camera.Forward() * depth * kJustBeyond;
    return camera.ToCanvas(worldPos);
}

bool IsTemplateObject(const Object& obj) {
    return std::ranges::none_of(Scenes::Roots(), [&](const Object* root) { return obj.IsWithin(*root); });
}

void CopyRectTransform(const Object& from, Object& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetExtraSize(from.ExtraSize());
}

// Both parameters are taken by value, so the routine owns the callback while it waits.
Routine CRDelayFunction(float time, std::function<void()> callback) {
    co_await GameSeconds(time);
    if (callback) callback();
}

}  // namespace Kestrum::Utility
