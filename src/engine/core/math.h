#pragma once

#include <cstdint>

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// An axis-aligned rectangle; y grows upward.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 by) const { return {min + by, max + by}; }
    Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The part that `fractions` gives, where 0 is `min` and 1 is `max`.
    Box Part(const Box& fractions) const {
        return {min + Size() * fractions.min, min + Size() * fractions.max};
    }
    /// The smallest box around this one once it is transformed.
    Box Transformed(const Mat4& matrix) const;

    bool operator==(const Box&) const = default;
};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color MixedWith(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color Lighter(float amount) const { return MixedWith({1, 1, 1, a}, amount); }
    constexpr Color Darker(float amount) const { return MixedWith({0, 0, 0, a}, amount); }

    bool operator==(const Color&) const = default;
};

/// The rotation by three angles in degrees: about z first, then x, then y.
glm::mat3 RotationMatrix(Vec3 degrees);

/// The three angles of a rotation, each in [0, 360).
Vec3 RotationAngles(const glm::mat3& rotation);
