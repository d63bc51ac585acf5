#pragma once

#include <vector>

#include "engine/core/math.h"

class Object;

namespace render {

class Painter;

/// Draws every visual that is on no canvas, as the main camera sees it. See Visual::worldLayer for the order.
class World {
public:
    void Draw(Painter& painter);

private:
    struct Item {
        const Object* object;
        Mat4 parentToWorld;
        int layer;
        float distance;
        /// Settles ties.
        std::size_t treeOrder;
    };

    void Gather(const Object& parent, const Mat4& parentToWorld, Vec3 eye);

    std::vector<Item> _items;
};

}  // namespace render
