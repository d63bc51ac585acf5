#pragma once

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

/// The kit's own ways of painting.
namespace kit {

/// A raised, rounded face with a darker lip beneath it, within the object's rectangle.
class Slab final : public render::Drawable {
public:
    Slab(Color color, float radius, float lip, bool glossy) : _radius(radius), _lip(lip), _glossy(glossy) {
        SetColor(color);
    }

    void Draw(render::Painter& painter) const override;

private:
    float _radius;
    float _lip;
    bool _glossy;
};

/// A picture that stands just before the text of its object's label, however long that is.
class LeadingIcon final : public render::Drawable {
public:
    LeadingIcon(render::Sprite picture, float size, float gap) : sprite(picture), _size(size), _gap(gap) {}

    render::Sprite sprite;

    void Draw(render::Painter& painter) const override;

private:
    float _size;
    float _gap;
};

/// The night sky over the whole rectangle: stars, and the ghosts of cubes adrift.
class NightSky final : public render::Visual {
public:
    void Draw(render::Painter& painter) const override;
};

}  // namespace kit
