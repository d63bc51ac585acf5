/*
 * Changes the painter's current state, combining with the values already there.
 */
#include "engine/ui/group.h"

#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace ui {

void Group::Affect(render::Painter& painter) const {
    render::Painter::State& state = painter.Current();
    // Nested fades multiply: 0.5 inside 0.5 gives 0.25. Grey takes the stronger value instead.
    state.opacity *= opacity;
    state.grey = std::max(state.grey, grey);
}

void Mask::Affect(render::Painter& painter) const {
    render::Painter::State& state = painter.Current();
    // Overlapping means that a nested mask can only narrow the clip.
    state.clip = state.clip.Overlap(GetObject().Rect().Transformed(state.toWorld));
}

void SkipOutOfView::Affect(render::Painter& painter) const {
    if (!painter.Shows(GetObject().Rect().Grown(_overhang))) painter.Current().opacity = 0;
}

}  // namespace ui
