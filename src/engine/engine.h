#pragma once

class Host;

/// One run of the app on a host: starts the engine's modules, runs their frame, and stops them.
class Engine {
public:
    explicit Engine(Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs everything of a frame but the drawing.
    void Frame(double realSeconds);

    /// The app leaves the screen (true) or returns to it (false).
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

private:
    bool _paused = false;
};
