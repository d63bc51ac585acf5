#pragma once

#include <optional>
#include <string>

#include "engine/core/host.h"
#include "engine/engine.h"
#include "engine/host/window/frame_pacer.h"
#include "engine/host/window/rumble.h"
#include "engine/host/window/window.h"
#include "engine/host/window/window_input.h"

/// Runs the app in a window, on the machine's own clock.
class WindowHost final : public Host {
public:
    struct Setup {
        RunOptions options;
        /// Without one, the window fits the screen.
        std::optional<glm::ivec2> size;
        std::string iconAsset;
        /// While all that the app talks to runs on this machine, it is online with no network too.
        bool servicesAreLocal = true;
    };

    /// The app's folder among the user's data. Throws FatalError when it cannot be made.
    static std::filesystem::path StandardDataFolder();

    /// Throws FatalError when there is no display, no OpenGL or no usable data folder.
    explicit WindowHost(const Setup& setup);

    /// Tells the player why the game could not start or go on: in the log of the data folder when it can be
    /// written, and in a message box when standard error reaches no terminal, as from a desktop's menu.
    /// Call it once the host is gone.
    static void ExplainFailure(const std::filesystem::path& dataDir, std::string_view why);

    /// Runs frames until the window is closed or a signal asks the process to end, then saves.
    void Run();

    DateTime UtcNow() const override;
    bool IsOnline() const override;
    std::uint32_t Seed() const override { return _seed; }
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    void PlayHaptic(Haptic kind) override { _rumble.Play(kind); }
    void SetTyping(bool typing) override;

private:
    /// From here on SIGINT, SIGTERM and SIGHUP close the window instead of killing the process.
    struct QuitSignals {
        QuitSignals();
    };

    void Handle(const SDL_Event& event);
    void FitDisplay();
    void SetPaused(bool paused);

    QuitSignals _signals;
    std::uint32_t _seed;
    bool _servicesAreLocal;
    bool _closed = false;
    Window _window;
    WindowInput _input;
    Rumble _rumble;
    FramePacer _pacer;
    Engine _engine;  // Last: it runs on the members above from its first moment to its last.
};
