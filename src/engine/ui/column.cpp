/*
 * Stacks children by a running depth, on creation and on each frame while its canvas is live.
 */
#include "engine/ui/column.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace ui {

void Column::Arrange() {
    Object& column = GetObject();
    float depth = _margin;
    for (const auto& child : column.Children()) {
        if (!child->IsActive()) continue;
        const Vec2 size = child->Size();
        child->Place(At::Top, {0, -depth - size.y / 2}, size);
        depth += size.y + _spacing;
    }
    // Takes back the last child's spacing. With margin 10, spacing 5 and heights 20 and 30, this
    // gives 75.
    column.SetSize({column.Size().x, depth - _spacing + _margin});
}

void Column::OnCreate() {
    _canvas = GetObject().FindAbove<Canvas>();
    Arrange();
}

void Column::OnFrame() {
    if (_canvas && _canvas->IsLive()) Arrange();
}

}  // namespace ui
