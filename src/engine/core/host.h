#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/date_time.h"

enum class Haptic { Light, Medium };

/// What the app was started with.
struct RunOptions {
    /// Where the preferences, the log and every other file of the player are kept.
    std::filesystem::path dataDir;
    /// Admits letter keys and the debug tools.
    bool debug = false;
};

/// Time, chance and the outside world. The window has one host, the tests and the driver another.
class Host {
public:
    explicit Host(RunOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// The host of the running app. There is one at a time.
    static Host& Current();

    const RunOptions& Options() const { return _options; }

    /// Any thread may ask for these two.
    virtual DateTime UtcNow() const = 0;
    virtual bool IsOnline() const = 0;

    virtual std::uint32_t Seed() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void PlayHaptic(Haptic kind) = 0;
    /// A clip was started, whether or not a device is open to sound it.
    virtual void OnSoundPlayed(const std::string& /*clip*/) {}
    /// A text field took the focus, or lost it.
    virtual void SetTyping(bool typing) = 0;
    /// Called before the first drawing of a run, for a host that has no OpenGL context until then.
    virtual void PrepareToDraw() {}

private:
    RunOptions _options;
};
