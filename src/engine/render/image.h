#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace render {

/// A drawable that covers its object's rectangle, or a part of it that grows from one side.
class Image : public Drawable {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    /// From 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

protected:
    /// The filled part, in fractions of the rectangle.
    Box FilledPart() const;
};

/// A rounded rectangle, a disc or a ring, sharp at any size.
class Shape final : public Image {
public:
    /// A radius that makes a pill or a disc.
    static constexpr float kRound = 1e6f;

    explicit Shape(Color color = {}, float radius = 0) : radii(radius) { SetColor(color); }

    /// See ShapeStyle.
    Vec4 radii;
    float border = 0;
    float softness = 0;
    /// When set, the colour runs to this one at the bottom edge. Its alpha is multiplied by the colour's.
    std::optional<Color> bottomColor;

    void Draw(Painter& painter) const override;
};

/// A sprite, as large as fits in the rectangle without changing its proportions, multiplied by the colour.
class Picture final : public Image {
public:
    explicit Picture(Sprite picture = {}, Color tint = {}) : sprite(picture) { SetColor(tint); }

    Sprite sprite;

    void Draw(Painter& painter) const override;
};

}  // namespace render
