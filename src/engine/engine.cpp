/*
 * Starts the modules on the data folder and the host's seed, then runs each frame as a fixed
 * sequence. The clock moves first, input and posted work come before the frame steps, routines and
 * tweens, and the preferences are committed last. Drawing is a separate call, so frames can run
 * without it. Pausing and quitting commit as well.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/core/dispatcher.h"
#include "engine/core/failure.h"
#include "engine/core/host.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/steps.h"
#include "engine/core/workers.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_router.h"

Engine::Engine(Host& host) {
    const std::filesystem::path& folder = host.Options().dataDir;
    _dataFolder.emplace(folder);
    Log::ToFile(folder / "log.txt");
    Device::LoadId(folder / "device-id");
    Prefs::Open(folder / "prefs.db");
    Random::Game() = Random(host.Seed());
    // The complement gives the second generator a different seed that still follows from the
    // host's, so one seed repeats both.
    Random::Looks() = Random(~host.Seed());
}

Engine::~Engine() {
    // The workers are joined first, so no job is still running while the scenes are destroyed. The
    // commit comes last, to include what that destruction may have changed.
    Workers::Stop();
    Scenes::DestroyAll();
    Routines::Sweep();
    tween::Sweep();
    Prefs::Commit();
}

Engine::RunScope::~RunScope() {
    PerRunBase::ResetAll();
}

void Engine::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    ui::Canvas::FitAll();
    Input::Dispatch(ui::HandleInput);
    Dispatcher::RunPosted();
    Steps::RunStarts();
    physics::Advance();
    Steps::RunFrame();
    Routines::Advance();
    tween::Advance();
    Steps::RunDestruction();
    Scenes::Advance();
    // Once more, so that nothing born in this frame is drawn before it has started.
    Steps::RunStarts();
    Routines::Sweep();
    tween::Sweep();
    Prefs::Commit();
}

void Engine::Draw() {
    render::Screen::DrawInWindow();
}

void Engine::SetPaused(bool paused) {
    // A repeated call changes nothing, so the pause step runs once for each real change.
    if (std::exchange(_paused, paused) == paused) return;
    audio::SetInBackground(paused);
    Steps::RunAppPause(paused);
    Prefs::Commit();
}

void Engine::Quit() {
    SetPaused(true);
    // SetPaused ignores the result of its own commit and does nothing if the app is already
    // paused, so this commit is the one that reports a failure.
    if (!Prefs::Commit()) throw FatalError("the latest progress could not be stored in the data folder");
}
