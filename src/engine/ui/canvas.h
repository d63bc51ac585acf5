#pragma once

#include <functional>
#include <span>

#include "engine/core/component.h"

namespace render {
class Painter;
}

namespace ui {

/// The top of a tree of UI, as large as the display. While it is not live, nothing below it is drawn or
/// touched. Canvases do not nest.
class Canvas final : public Component {
public:
    /// Higher orders lie on top. The 3D world lies just below order 0.
    explicit Canvas(int sortingOrder) : _sortingOrder(sortingOrder) {}

    int SortingOrder() const { return _sortingOrder; }

    /// Promises that the canvas paints every pixel, so that what lies below is not drawn. The promise is not
    /// used while a Group on the same object fades it.
    bool opaque = false;

    /// The live canvases, lowest first.
    static std::span<Canvas* const> Showing();

    /// Keeps the live canvases as large as the display.
    static void FitAll();

    /// Draws the live canvases, and the world in its place among them.
    static void DrawAll(render::Painter& painter, const std::function<void()>& drawWorld);

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Fit();
    bool HidesWhatIsBelow() const;

    int _sortingOrder;
};

/// Whether the object is active, on a canvas that is on.
bool IsOnScreen(const Object& object);

}  // namespace ui
