#include "engine/host/window/window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/device.h"
#include "engine/core/display.h"
#include "engine/core/display_density.h"
#include "engine/core/failure.h"

namespace {

/// Leaves room for the title bar, and for panels that the desktop does not report.
constexpr float kShareOfScreen = 0.88f;
constexpr glm::ivec2 kLeastSize{180, 180};
constexpr int kIconPixels = 128;

[[noreturn]] void Throw(std::string_view what) {
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

glm::ivec2 SizeThatFits() {
    const Vec2 shape(Display::kWidth, Display::kLeastHeight);
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return shape / 2.f;
    const Vec2 room = Vec2(screen.w, screen.h) * kShareOfScreen / shape;
    return glm::round(shape * std::min(room.x, room.y));
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen. The Wayland
    // library writes to the terminal when there is no desktop to find. SDL_VIDEODRIVER overrides this list.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    SDL_SetHint(SDL_HINT_APP_NAME, AppInfo::kName.data());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a driver that cannot make a context ends the process with an X error, before we can say
    // why. EGL, which Wayland and the offscreen driver use too, reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Throw("there is no display to open a window on");
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(std::optional<glm::ivec2> size, std::string_view iconAsset)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 wanted = size ? *size : SizeThatFits();
    _window.reset(SDL_CreateWindow(
        AppInfo::kName.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Throw("the game needs OpenGL ES 3.0, and the graphics driver does not offer it");

    SDL_SetWindowMinimumSize(_window.get(), kLeastSize.x, kLeastSize.y);
    SetIcon(iconAsset);

    float dotsPerInch = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dotsPerInch, nullptr, nullptr);
    if (dotsPerInch > 0) Display::dotsPerInch = dotsPerInch;
}

void Window::SetIcon(std::string_view asset) {
    const std::string drawing = Assets::Read(asset);
    SDL_RWops* source = SDL_RWFromConstMem(drawing.data(), static_cast<int>(drawing.size()));
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, kIconPixels, kIconPixels);
    if (source) SDL_RWclose(source);
    if (!icon) Throw(fmt::format("cannot draw {}", asset));
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Show() {
    SDL_ShowWindow(_window.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

glm::ivec2 Window::Pixels() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return pixels;
}

Vec2 Window::Density() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Vec2(Pixels()) / Vec2(glm::max(size, 1));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate
                                                                                           : 0;
}

void Window::SetSwapInterval(int refreshes) {
    if (SDL_GL_SetSwapInterval(refreshes) != 0 && refreshes > 1) SDL_GL_SetSwapInterval(1);
}
