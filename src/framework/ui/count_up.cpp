/*
 * Interpolates by elapsed time, one step a frame.
 */
#include "framework/ui/count_up.h"

#include "framework/extension_methods.h"

Routine CountUp(Clock clock, double from, double to, float seconds, std::function<void(double)> show) {
    // With zero seconds the loop is skipped, and only `to` is shown.
    for (float timer = 0; timer + Time::kTolerance < seconds; timer += Time::Delta(clock)) {
        show(ExtensionMethods::Lerp(from, to, timer / seconds));
        co_await NextFrame();
    }
    show(to);
}
