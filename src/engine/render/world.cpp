/*
 * Collects the topmost objects that have a visual, sorts them and hands each to DrawTree with its
 * whole branch. Gather carries the parent's transform down the tree, and Draw makes it the
 * painter's transform, as DrawTree expects. The item list is refilled on each call.
 */
#include "engine/render/world.h"

#include <algorithm>
#include <tuple>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/visual.h"
#include "engine/ui/canvas.h"

namespace render {

void World::Draw(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    _items.clear();
    for (const Object* root : Scenes::Roots()) Gather(*root, Mat4(1), camera->GetObject().WorldPosition());
    // The minus puts far before near: distances 5 and 9 sort as -9, -5. The sort is not stable, so
    // the tree order is needed to keep equal items from swapping between frames.
    std::ranges::sort(
        _items, {}, [](const Item& item) { return std::tuple(item.layer, -item.distance, item.treeOrder); });

    const Painter::State outer = painter.Current();
    const Mat4 worldToCanvas = camera->WorldToCanvas();
    // The painter now points to a local matrix, so its outer state must be back before this
    // returns.
    painter.Current().worldToCanvas = &worldToCanvas;
    for (const Item& item : _items) {
        painter.Current().toWorld = item.parentToWorld;
        DrawTree(*item.object, painter);
    }
    painter.Current() = outer;
}

void World::Gather(const Object& parent, const Mat4& parentToWorld, Vec3 eye) {
    for (const auto& child : parent.Children()) {
        // A canvas ends the search for its whole branch, not just for itself.
        if (!child->IsActive() || child->Get<ui::Canvas>()) continue;
        if (const Visual* visual = child->Get<Visual>()) {
            const Vec3 position = parentToWorld * Vec4(child->LocalPosition(), 1);
            _items.push_back({child.get(), parentToWorld, visual->worldLayer, glm::distance(position, eye),
                              _items.size()});
        } else {
            Gather(*child, parentToWorld * child->LocalToParent(), eye);
        }
    }
}

}  // namespace render
