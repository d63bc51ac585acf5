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

}  // namespace ui
