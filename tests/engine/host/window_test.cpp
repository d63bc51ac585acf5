/*
 * Simulates frame timing and SDL input without a real window or clock. The pacing tests feed
 * made-up moments to a FramePacer, which is restarted once and then asked for the next start and
 * the length of each frame. The input tests pass hand-made SDL events through one WindowInput per
 * test. Its pressed state and pointer position carry over from event to event, so the order of
 * lines within a test matters.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <SDL_events.h>

#include "engine/core/display.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/window/frame_pacer.h"
#include "engine/host/window/window_input.h"
#include "support/engine_test.h"

namespace {

struct Machine {
    int reportedHertz;
    /// 0: a swap never waits.
    double realHertz;
    double workSeconds = 0.004;
};

/// The lengths of the frames in a minute on that machine, whose timer wakes up to 2 ms late.
std::vector<double> AMinuteOn(const Machine& machine) {
    FramePacer pacer;
    const int interval = pacer.FitDisplay(machine.reportedHertz);
    Random jitter;
    std::vector<double> lengths;
    pacer.Restart(0);
    for (double now = 0, refresh = 0; now < 60;) {
        if (now < pacer.NextStart()) now = pacer.NextStart() + jitter.Between(0, 0.002f);
        lengths.push_back(pacer.BeginFrame(now));
        now += machine.workSeconds;
        if (interval == 0 || machine.realHertz == 0) continue;
        // A swap returns on a whole refresh, at least interval refreshes after the last one. With
        // an interval of 1 at 60 Hz, work that ends at 0.004 s gives ceil(0.24) = 1, so time moves
        // on to 1/60 s. Work that overruns a refresh waits for the following one.
        refresh = std::max(refresh + interval, std::ceil(now * machine.realHertz));
        now = refresh / machine.realHertz;
    }
    return lengths;
}

TEST(FramePacing, SixtyEqualFramesASecondOnAnyDisplay) {
    const Machine machines[] = {{60, 60}, {60, 59.94}, {59, 59.94}, {60, 60.05}, {120, 119.88},
                                {75, 75}, {144, 144},  {165, 165},  {240, 240},  {50, 50},
                                {30, 30}, {60, 0},     {0, 0}};
    for (const Machine& machine : machines) {
        SCOPED_TRACE(fmt::format("{} Hz, reported as {}", machine.realHertz, machine.reportedHertz));
        const std::vector<double> lengths = AMinuteOn(machine);
        // A 59.94 Hz display cannot show exactly 60 frames a second, so the rate has some slack.
        // The lengths have none: the set must hold one exact value.
        EXPECT_NEAR(static_cast<double>(lengths.size()) / 60, 60, 0.35);
        EXPECT_THAT(std::set(lengths.begin(), lengths.end()), testing::ElementsAre(Time::kFrameSeconds));
    }
}

TEST(FramePacing, ASlowMachineLosesFramesButNoTimeAndAPauseCountsForNothing) {
    for (const double work : {0.019, 0.026, 0.1}) {
        double total = 0;
        for (const double length : AMinuteOn({0, 0, work})) total += length;
        EXPECT_NEAR(total, 60, 0.3) << work;
    }
    FramePacer pacer;
    pacer.Restart(3600);
    // The clock stands at an hour, yet the first frame after Restart has the ordinary length.
    EXPECT_EQ(pacer.BeginFrame(3600), Time::kFrameSeconds);
}

class WindowEvents : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    std::optional<InputEvent> Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
        return Send({.button = {.type = type, .button = button, .x = 90, .y = 160}});
    }
    std::optional<InputEvent> Motion() {
        return Send({.motion = {.type = SDL_MOUSEMOTION, .x = 180, .y = 320}});
    }
    std::optional<InputEvent> KeyDown(SDL_Keycode code, bool repeat) {
        return Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    /// The window is 360 x 640 on the desktop, with twice as many pixels each way.
    std::optional<InputEvent> Send(const SDL_Event& event) { return input.Translate(event, Vec2(2)); }

    WindowInput input;
};

TEST_F(WindowEvents, OnePointerThatNeverHoversAndIsCancelledWithTheFocus) {
    EXPECT_FALSE(Motion());
    EXPECT_FALSE(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    // 90 and 160 become pixels 180 and 320. Measured from the centre of 720 x 1280 with y upwards,
    // that is 180 - 360 = -180 and 640 - 320 = 320.
    EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN).value().point, Vec2(-180, 320));
    EXPECT_FALSE(Button(SDL_MOUSEBUTTONDOWN));
    EXPECT_EQ(Motion().value().kind, Kind::Move);

    const auto lost = Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(lost.value().kind, Kind::Cancel);
    // The cancel has already ended the press, so the release that follows it reports nothing.
    EXPECT_FALSE(Button(SDL_MOUSEBUTTONUP));

    const auto wheel = Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -0.5f}});
    EXPECT_EQ(wheel.value().wheel, -0.5f);
    // The wheel event carries no position here. The expected point is the one where Motion left
    // the pointer: (180, 320) in the window is its centre.
    EXPECT_EQ(wheel.value().point, Vec2(0));
}

TEST_F(WindowEvents, OnlyEditingKeysRepeat) {
    EXPECT_EQ(KeyDown(SDLK_c, false).value().key, LetterKey('C'));
    EXPECT_EQ(KeyDown(SDLK_BACKSPACE, true).value().key, Key::Backspace);
    EXPECT_FALSE(KeyDown(SDLK_c, true));
    EXPECT_FALSE(KeyDown(SDLK_ESCAPE, true));
}

}  // namespace
