#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

struct SDL_Window;

/// The app's window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    /// Opens it hidden; without a size, upright and as large as suits the screen. Throws FatalError.
    Window(std::optional<glm::ivec2> size, std::string_view iconAsset);

    void Show();
    void Present();

    /// The size of what is drawn. On a dense display that is more than the size on the desktop.
    glm::ivec2 Pixels() const;
    /// How many pixels make one of the desktop's units, in which pointer events count.
    Vec2 Density() const;

    /// Of the display that the window is on; 0 when unknown.
    int RefreshRate() const;
    /// How many refreshes Present waits for.
    void SetSwapInterval(int refreshes);

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    void SetIcon(std::string_view asset);

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
