/*
 * Draws whole frames, to the window or into memory, with one renderer that is built on first use
 * and then shared by these calls. Each frame fits the canvases, collects their triangles and the
 * world's through a Painter, and hands them to the GPU at the end.
 */
#include "engine/render/screen.h"

#include <optional>

#include "engine/core/display.h"
#include "engine/core/host.h"
#include "engine/core/per_run.h"
#include "engine/render/atlas.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/world.h"
#include "engine/ui/canvas.h"

namespace render::Screen {
namespace {

/// What shows beside the column.
constexpr Color kMargin = Color::Hex(0x0D0B24);

struct Renderer {
    void Draw(int multiple) {
        const float pixelsPerUnit = Display::PixelsPerUnit() * static_cast<float>(multiple);
        ui::Canvas::FitAll();
        gpu.BeginFrame(Display::WindowPixels() * multiple, pixelsPerUnit, kMargin);
        Painter painter(triangles, atlas, Display::Bounds(), pixelsPerUnit);
        ui::Canvas::DrawAll(painter, [&] { world.Draw(painter); });
        gpu.Draw(triangles);
    }

    void DrawInto(OffscreenTarget& target, int multiple) {
        target.Begin();
        Draw(multiple);
        target.End();
    }

    // The order matters: `atlas` is built from `gpu` and `triangles`, so both must be declared
    // before it.
    Gpu gpu;
    Triangles triangles;
    Atlas atlas{gpu, triangles};
    World world;
    std::optional<OffscreenTarget> standIn;
};

PerRun<std::optional<Renderer>> renderer;

Renderer& Started() {
    if (!*renderer) {
        Host::Current().PrepareToDraw();
        renderer->emplace();
    }
    return **renderer;
}

}  // namespace

void DrawInWindow() {
    Started().Draw(1);
}

void DrawOffscreen() {
    std::optional<OffscreenTarget>& target = Started().standIn;
    // The target is kept from frame to frame and rebuilt only when the window's size changes.
    if (!target || target->Size() != Display::WindowPixels()) target.emplace(Display::WindowPixels());
    Started().DrawInto(*target, 1);
}

Bitmap Capture(int multiple) {
    // Started comes first, so that the host has prepared for drawing before the target is made.
    Renderer& started = Started();
    OffscreenTarget target(Display::WindowPixels() * multiple);
    started.DrawInto(target, multiple);
    return target.Read();
}

void Save(const std::filesystem::path& file, int multiple) {
    Capture(multiple).SavePng(file);
}

// Does not start the renderer; before the first frame the counts are zero.
DrawCounts LastCounts() {
    return *renderer ? (*renderer)->gpu.Counts() : DrawCounts{};
}

}  // namespace render::Screen
