/*
 * Walks an object tree depth first, painting an object's own visuals before its children. Each
 * level saves the painter's state and puts it back at the end, so what an Affect changes reaches
 * down the tree but not to siblings.
 */
#include "engine/render/visual.h"

#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace render {
namespace {

void ForEachVisual(const Object& object, void (Visual::*step)(Painter&) const, Painter& painter) {
    for (const auto& component : object.Components()) {
        const auto* visual = dynamic_cast<const Visual*>(component.get());
        if (visual && visual->IsEnabled()) (visual->*step)(painter);
    }
}

}  // namespace

void DrawTree(const Object& object, Painter& painter) {
    // A zero scale flattens all that lies below, so the whole branch is skipped.
    if (!object.IsActive() || object.Scale().x == 0 || object.Scale().y == 0) return;
    const Painter::State outer = painter.Current();
    painter.Current().toWorld *= object.LocalToParent();
    ForEachVisual(object, &Visual::Affect, painter);
    // Tested after every Affect has run, as these may fade or clip the object away.
    if (painter.Current().opacity > 0 && !painter.Current().clip.IsEmpty()) {
        ForEachVisual(object, &Visual::Draw, painter);
        for (const auto& child : object.Children()) DrawTree(*child, painter);
    }
    painter.Current() = outer;
}

}  // namespace render
