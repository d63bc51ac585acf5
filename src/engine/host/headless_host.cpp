/*
 * Drives the engine by fixed steps in place of a real clock. Each frame first moves the calendar
 * and then passes the engine exactly a sixtieth of a second. RunFrame also waits for the workers,
 * so their jobs are done before the next frame begins. Drawing is separate and goes off screen.
 */
#include "engine/host/headless_host.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/screen.h"

HeadlessHost::HeadlessHost(const Setup& setup)
    : Host(setup.options), _seed(setup.seed), _nowTicks(setup.now.Ticks()), _engine(*this) {
    Workers::SetLockstep(true);
}

void HeadlessHost::RunFrame() {
    RunFrameAlone();
    Workers::Finish();
}

void HeadlessHost::RunFrameAlone() {
    // A frame is not a whole number of ticks; this way sixty of them make exactly a second.
    const auto ticksAt = [](std::uint64_t frame) {
        return TimeSpan(std::chrono::seconds(frame)) / Time::kFramesPerSecond;
    };
    // Time::Frame() still gives the previous frame's number here. Taking the difference of two
    // totals keeps the rounding from adding up.
    MoveCalendar(ticksAt(Time::Frame() + 1) - ticksAt(Time::Frame()));
    _engine.Frame(Time::kFrameSeconds);
}

void HeadlessHost::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 s runs 30, 0.01 s runs 1, and less than half a frame runs none.
    for (auto frames = std::llround(seconds * Time::kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void HeadlessHost::Draw() {
    render::Screen::DrawOffscreen();
}

void HeadlessHost::SaveShot(const std::filesystem::path& png) {
    render::Screen::Save(png);
}

void HeadlessHost::PrepareToDraw() {
    render::UseOffscreenContext();
}

void HeadlessHost::MoveCalendar(TimeSpan by) {
    _nowTicks = (UtcNow() + by).Ticks();
}

DateTime HeadlessHost::UtcNow() const {
    return *DateTime::FromTicks(_nowTicks, DateTime::Kind::Utc);
}
