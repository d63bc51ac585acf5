#pragma once

/// Keeps the game at 60 frames a second on a display of any rate, and says how long each frame counts as.
/// Times are seconds on any steady clock.
class FramePacer {
public:
    /// Fits the pace to a display's refresh rate (0 when unknown), and returns how many refreshes a buffer
    /// swap should wait for.
    int FitDisplay(int hertz);

    /// When the next frame should begin. It may have passed.
    double NextStart() const { return _nextStart; }

    /// Makes a frame due now, and forgets the time since the last one.
    void Restart(double now);

    /// Begins a frame and returns its length: exactly a sixtieth of a second for as long as the frames keep
    /// that pace on average, however they jitter, and otherwise the time that has really passed.
    double BeginFrame(double now);

private:
    bool _displayKeepsPace = false;
    double _nextStart = 0;
    double _lastStart = 0;
    double _owed = 0;  // Time that has passed and that no frame has counted yet.
};
