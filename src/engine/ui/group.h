#pragma once

#include "engine/render/visual.h"

namespace ui {

/// Fades, greys or lets touches through an object and all below it.
class Group final : public render::Visual {
public:
    float opacity = 1;
    /// 1 drains all colour.
    float grey = 0;
    bool takesTouches = true;

    void Affect(render::Painter& painter) const override;
};

/// Nothing below this object is drawn or touched outside its rectangle.
class Mask final : public render::Visual {
public:
    void Affect(render::Painter& painter) const override;
};

/// For the rows of a long list: while the object's rectangle is out of sight, nothing below it is visited for
/// drawing.
class SkipOutOfView final : public render::Visual {
public:
    /// `overhang`: how far its children may reach past the rectangle.
    explicit SkipOutOfView(Vec2 overhang = Vec2(0)) : _overhang(overhang) {}

    void Affect(render::Painter& painter) const override;

private:
    Vec2 _overhang;
};

}  // namespace ui
