/*
 * Keeps the enabled canvases sorted by their order and draws them around the world. Those below
 * order 0 go behind it and the others in front. Drawing starts at the topmost canvas that hides
 * what is below, so nothing under that one is drawn.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/display.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/render/painter.h"
#include "engine/ui/group.h"

namespace ui {
namespace {

PerRun<std::vector<Canvas*>> showing;

}  // namespace

std::span<Canvas* const> Canvas::Showing() {
    return *showing;
}

void Canvas::FitAll() {
    for (Canvas* canvas : *showing) canvas->Fit();
}

void Canvas::DrawAll(render::Painter& painter, const std::function<void()>& drawWorld) {
    const auto draw = [&](const Canvas* canvas) { render::DrawTree(canvas->GetObject(), painter); };
    const auto cover =
        std::find_if(showing->rbegin(), showing->rend(), std::mem_fn(&Canvas::HidesWhatIsBelow));
    const auto first = cover == showing->rend() ? showing->begin() : cover.base() - 1;
    const auto front = std::ranges::lower_bound(first, showing->end(), 0, {}, &Canvas::_sortingOrder);

    std::for_each(first, front, draw);
    // The world is skipped only when the covering canvas lies in front of it. Of orders -1, 0 and
    // 5, an opaque 5 is drawn alone; an opaque -1 is followed by the world, 0 and 5.
    if (cover == showing->rend() || first != front) drawWorld();
    std::for_each(front, showing->end(), draw);
}

void Canvas::OnCreate() {
    Fit();
}

// Goes in after those of equal order, so the latest enabled is drawn on top. It is fitted again
// because FitAll passes over disabled canvases.
void Canvas::OnEnabled() {
    showing->insert(std::ranges::upper_bound(*showing, _sortingOrder, {}, &Canvas::_sortingOrder), this);
    Fit();
}

void Canvas::OnDisabled() {
    std::erase(*showing, this);
}

void Canvas::Fit() {
    GetObject().SetSize(Display::Bounds().Size());
}

bool Canvas::HidesWhatIsBelow() const {
    const Group* group = GetObject().Get<Group>();
    return opaque && (!group || group->opacity >= 1);
}

// A canvas that covers this one makes no difference here, nor does opacity.
bool IsOnScreen(const Object& object) {
    const Canvas* canvas = object.FindAbove<Canvas>();
    return object.IsActiveInTree() && canvas && canvas->IsLive();
}

}  // namespace ui
