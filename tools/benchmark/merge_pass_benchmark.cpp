/*
 * Times a long list in motion in the real app, run without a window. Driver commands first bring
 * the app to the right screen with enough progress to fill it; the timed loop then leaves the
 * commands aside and moves the list itself, so that parsing them costs nothing.
 */
#include <cmath>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/paths.h"
#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "support/temp_folder.h"

namespace {

/// A stepped and drawn frame of the season pass while its list scrolls. The budget is 16 ms.
void MergePassScrolling(benchmark::State& state) {
    constexpr float kUnitsPerFrame = 37;
    const TempFolder folder;
    drive::Driver::Setup setup;
    setup.host.options.dataDir = folder.Path();
    drive::Driver driver(setup);
    for (const char* command : {"wait 6", "pref mergeCount 6000", "pref lastMergeCount 6000",
                                "pref battlePassBought 1", "tap Home/OnBattlePassClicked", "wait 1"}) {
        // Run reports a refused command in its answer and does not throw, so without this check
        // the loop could time another screen.
        if (driver.Run(command).at("ok") != true) return state.SkipWithError(command);
    }

    ui::ScrollView& list = *drive::FindShown("MergePass/m_ScrollRect")->Get<ui::ScrollView>();
    // Keeps the work that only a first draw has out of the timing.
    driver.GetHost().Draw();
    for (auto _ : state) {
        // Wraps round at the end: in a range of 1000, position 980 goes on to 17.
        list.ScrollTo(std::fmod(list.Position() + kUnitsPerFrame, list.Range()));
        driver.GetHost().RunFrame();
        driver.GetHost().Draw();
    }
    state.counters["triangles"] = render::Screen::LastCounts().triangles;
}
BENCHMARK(MergePassScrolling)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
