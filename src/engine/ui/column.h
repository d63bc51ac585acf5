#pragma once

#include "engine/core/component.h"

namespace ui {

/// Keeps its object's active children stacked from the top in sibling order, and the object as high as they
/// are.
class Column final : public Component {
public:
    Column(float spacing, float margin) : _spacing(spacing), _margin(margin) {}

    /// Runs every frame while on screen; call it for a result that is needed sooner.
    void Arrange();

private:
    void OnCreate() override;
    void OnFrame() override;

    float _spacing;
    float _margin;
    const Component* _canvas = nullptr;
};

}  // namespace ui
