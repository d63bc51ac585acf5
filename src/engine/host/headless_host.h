#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/host.h"
#include "engine/engine.h"

/// Runs the app with no window, as fast as it will go and the same way every time. Time moves only when a
/// frame is run, and what would reach the outside world is recorded instead.
class HeadlessHost final : public Host {
public:
    struct Setup {
        RunOptions options;
        std::uint32_t seed = 1;
        DateTime now = DateTime(2025, 3, 7, DateTime::Kind::Utc) + std::chrono::hours(10);
    };

    /// What the app has done to the outside world.
    struct Record {
        std::vector<std::string> sounds;
        std::vector<Haptic> haptics;
        std::vector<std::string> urls;
        std::string clipboard;
    };

    explicit HeadlessHost(const Setup& setup);

    /// Runs one frame, then lets the worker threads finish.
    void RunFrame();
    /// The frame without that wait, as the window runs it.
    void RunFrameAlone();
    void RunSeconds(double seconds);

    /// Draws the frame off screen, to the last pixel.
    void Draw();
    /// Draws the frame into a PNG. Throws std::runtime_error when the file cannot be written.
    void SaveShot(const std::filesystem::path& png);

    void MoveCalendar(TimeSpan by);
    void SetOnline(bool online) { _online = online; }
    void SetPaused(bool paused) { _engine.SetPaused(paused); }
    void Quit() { _engine.Quit(); }
    Record& Recorded() { return _record; }

    DateTime UtcNow() const override;
    bool IsOnline() const override { return _online; }
    std::uint32_t Seed() const override { return _seed; }
    void OpenUrl(const std::string& url) override { _record.urls.push_back(url); }
    void SetClipboard(const std::string& text) override { _record.clipboard = text; }
    void OnSoundPlayed(const std::string& clip) override { _record.sounds.push_back(clip); }
    void PlayHaptic(Haptic kind) override { _record.haptics.push_back(kind); }
    void SetTyping(bool) override {}
    void PrepareToDraw() override;

private:
    std::uint32_t _seed;
    std::atomic<std::int64_t> _nowTicks;
    std::atomic<bool> _online = true;
    Record _record;
    Engine _engine;  // Last: it runs on the members above from its first moment to its last.
};
