/*
 * Two helpers for development: one saves a screenshot on a key press, the other keeps a few stored
 * values on screen. Both poll in `OnFrame`.
 */
#include "framework/ui/debug_tools.h"

#include "engine/core/display.h"
#include "engine/core/host.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/ui/sorting_order.h"
#include "game/data/game_data.h"
#include "theme/kit.h"

void ScreenshotController::OnFrame() {
    constexpr int kMagnification = 4;
    if (!Input::WentDown(LetterKey('A'))) return;
    const std::string name = fmt::format("ScreenShot{}.png", Random::Looks().Int(0, 10'000));
    render::Screen::Save(Host::Current().Options().dataDir / name, kMagnification);
    Log::Warning("CaptureScreenshot");
}

void FPSDisplay::OnCreate() {
    constexpr float kLinesPerScreen = 40;
    GetObject().Add<ui::Canvas>(order::Debug);
    // The text size is a fortieth of the display's height in whole units, so a height of 1920
    // gives 48.
    const float size = std::floor(Display::Bounds().Size().y / kLinesPerScreen);
    _label = &kit::Text(GetObject(), kit::Fill(), {}, size, palette::White, At::TopLeft);
    _label->GetObject().SetName("Counters");
}

void FPSDisplay::OnFrame() {
    const std::tuple now{GameData::BoosterHammerQuanlity(), GameData::BoosterColorQuanlity(),
                         GameData::IsRemoveAds()};
    // Stores the new values and compares the old ones in one step. `_shown` starts empty, which
    // equals no values, so the first frame always writes the text.
    if (std::exchange(_shown, now) == now) return;
    const auto [hammers, colorHammers, adsRemoved] = now;
    _label->SetText(fmt::format("\n{}\n{}\n{}", hammers, colorHammers, adsRemoved ? "True" : "False"));
}
