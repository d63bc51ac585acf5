#pragma once

#include <optional>

#include "engine/storage/data_folder.h"

class Host;

/// One run of the app on a host: starts the engine's modules, runs their frame, and stops them.
class Engine {
public:
    /// Throws FatalError when the data folder cannot be used.
    explicit Engine(Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs everything of a frame but the drawing.
    void Frame(double realSeconds);
    /// Draws the frame in the window. A run that never draws needs no OpenGL.
    void Draw();

    /// The app leaves the screen (true) or returns to it (false).
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// The app is about to end: runs the pause step. Throws FatalError when the preferences cannot be stored.
    void Quit();

private:
    /// Resets every PerRun value at its end, also after a start that failed.
    struct RunScope {
        ~RunScope();
    };

    std::optional<DataFolder> _dataFolder;  // First, so that it is given up after every file is closed.
    RunScope _scope;
    bool _paused = false;
};
