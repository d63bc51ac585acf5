/*
 * Runs the app in a real window against the system's clock, network and desktop. Run repeats one
 * round: sleep until the pacer's next start, handle all waiting events, then run, draw and present
 * a frame. While the engine is paused, a round only polls for events. Closing the window and a
 * quit signal each set a flag that ends the loop, and both lead through Engine::Quit. Changes of
 * window size or display go to FitDisplay, which keeps the drawing size, the pacer and the swap
 * interval in step.
 */
#include "engine/host/window_host.h"

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/core/display.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

using Seconds = std::chrono::duration<double>;

/// How often a minimised app looks for events. SDL's own wait would not do: it misses a signal that lands on
/// another thread, and spins while a game pad is connected.
constexpr Seconds kPausedPoll{0.1};

// Set by the signal handler and read by Run at the start of each round. The handler does nothing
// else, because little is allowed inside one.
std::atomic<bool> quitSignalled = false;

// A steady clock, since the pacer subtracts these times and a change to the system's clock must
// not look like a long or negative frame.
double SteadyNow() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool HasNetwork() {
    ifaddrs* list = nullptr;
    // When the interfaces cannot be listed, the app counts as online, so a failed query does not
    // shut it off from its services.
    if (getifaddrs(&list) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = list; each; each = each->ifa_next) {
        // The mask keeps two flags and wants just the first: a running loopback has both set and
        // does not count.
        found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(list);
    return found;
}

/// Capitalised unless it begins with a file's name, ended with a full stop and broken into lines, which a
/// message box does not do by itself.
std::string Sentence(std::string_view text) {
    constexpr std::size_t kLineLength = 72;
    std::string sentence = fmt::format("{}.", text);
    // In "log.txt is locked" the dot comes before the first space, so the file's name keeps its
    // case. In "there is no display" the space comes first, and it becomes "There".
    if (sentence.find_first_of("./") > sentence.find(' ')) {
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    }
    for (std::size_t start = 0; sentence.size() - start > kLineLength;) {
        // Finds the last space that keeps the line within 72 characters. If a single word is
        // longer than that, the breaking stops and the rest stays on one line.
        const std::size_t space = sentence.rfind(' ', start + kLineLength);
        if (space == std::string::npos || space <= start) break;
        sentence[space] = '\n';
        start = space + 1;
    }
    return sentence;
}

}  // namespace

WindowHost::QuitSignals::QuitSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { quitSignalled = true; });
}

std::filesystem::path WindowHost::StandardDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "plinthar"), SDL_free);
    if (!path) throw FatalError(fmt::format("cannot make the data folder: {}", SDL_GetError()));
    return path.get();
}

void WindowHost::ExplainFailure(const std::filesystem::path& dataDir, std::string_view why) {
    std::string told = Sentence(why);
    if (!dataDir.empty()) {
        try {
            // The log may not be open yet when the start has failed, so it is opened here. The
            // message mentions the log only after the reason has been written to it.
            Log::ToFile(dataDir / "log.txt");
            Log::Error("{}", why);
            told += "\n\n" + Sentence(fmt::format("the log is in {}", (dataDir / "log.txt").string()));
        } catch (const FatalError&) {
            // A folder that cannot be written is often what the message is about.
        }
    }
    // Without a terminal on standard error, nobody would see text printed there, so a box is shown
    // instead.
    if (isatty(STDERR_FILENO) == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, AppInfo::kName.data(), told.c_str(), nullptr);
    }
}

WindowHost::WindowHost(const Setup& setup)
    : Host(setup.options),
      _seed(std::random_device()()),
      _servicesAreLocal(setup.servicesAreLocal),
      _window(setup.size, setup.iconAsset),
      _engine(*this) {
    // Sets the drawing size and the pace before the first frame needs them.
    FitDisplay();
    Log::Info("{} {} on {}, {} at {} Hz", AppInfo::kName, AppInfo::Version(), Device::System(),
              SDL_GetCurrentVideoDriver(), _window.RefreshRate());
    audio::OpenDevice();
}

void WindowHost::Run() {
    _window.Show();
    // Showing the window may take a while, and the first frame should not count that time.
    _pacer.Restart(SteadyNow());
    while (!_closed && !quitSignalled) {
        // The wait comes first, so that a frame sees the freshest input.
        std::this_thread::sleep_for(_engine.IsPaused() ? kPausedPoll
                                                       : Seconds(_pacer.NextStart() - SteadyNow()));
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Checked again after the events, since one of them may just have paused or resumed the
        // app. A start time that has already passed makes the sleep return at once.
        if (_engine.IsPaused()) continue;

        _engine.Frame(_pacer.BeginFrame(SteadyNow()));
        _engine.Draw();
        _window.Present();
    }
    _engine.Quit();
    Log::Info("Quit after {} frames in {:.1f} s", Time::Frame(), Time::RealTotal());
}

void WindowHost::Handle(const SDL_Event& event) {
    // One event can serve both parts: minimising during a press first queues a Cancel and then
    // pauses.
    if (auto input = _input.Translate(event, _window.Density())) Input::Push(std::move(*input));

    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED: _rumble.Refresh(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                // A window that was maximised comes back as that, and is never "restored".
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitDisplay(); break;
            }
            break;
    }
}

void WindowHost::FitDisplay() {
    Display::Resize(_window.Pixels());
    // At 60 or 59 Hz a swap waits for 1 refresh and at 120 Hz for 2. At 144 Hz it waits for 1 and
    // the timer sets the pace; at 50 Hz it does not wait.
    _window.SetSwapInterval(_pacer.FitDisplay(_window.RefreshRate()));
}

void WindowHost::SetPaused(bool paused) {
    // The window also reports being shown when it first opens, and that must not count as a return
    // from a pause.
    if (paused == _engine.IsPaused()) return;
    Log::Info("{}", paused ? "Paused" : "Resumed");
    _engine.SetPaused(paused);
    // Without this, the first frame after a pause would be given the whole pause as its length.
    _pacer.Restart(SteadyNow());
}

DateTime WindowHost::UtcNow() const {
    return DateTime::FromUnixTime(
        std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

bool WindowHost::IsOnline() const {
    // Local services need no network, so the interfaces are not even looked at.
    return _servicesAreLocal || HasNetwork();
}

void WindowHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void WindowHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot set the clipboard: {}", SDL_GetError());
}

void WindowHost::SetTyping(bool typing) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}
