/*
 * Draws without a display, by way of a hidden window on SDL's offscreen driver and a framebuffer
 * that can be read back. A context must be current before an OffscreenTarget is made and until it
 * is destroyed. Drawing goes between Begin and End, and Read then copies the picture out. Begin
 * binds only the drawing side and Read only the reading side, so reading does not redirect later
 * drawing.
 */
#include "engine/render/gl/offscreen.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/failure.h"

namespace render {

void UseOffscreenContext() {
    // The context is kept until the process ends: loading the driver takes longer than most tests do.
    if (SDL_GL_GetCurrentContext()) return;
    // The hints must be set before the video subsystem starts, which is when SDL reads them. The
    // override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL takes these attributes into account when it creates the window, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    // A failed start of the video subsystem leaves the window null, so all three failures end
    // here. SDL keeps track of the current context, which is how a second call finds it.
    if (!window || !SDL_GL_CreateContext(window)) {
        throw FatalError(fmt::format("cannot draw with OpenGL ES 3.0 off screen: {}", SDL_GetError()));
    }
}

OffscreenTarget::OffscreenTarget(glm::ivec2 size) : _size(size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // This is checked before anything is created, because the destructor does not run when a
    // constructor throws.
    if (std::max(size.x, size.y) > largest) {
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
    glGenRenderbuffers(1, &_pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_frame);
    // Attaching through the reading side leaves the current drawing target as it was.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_pixels);
}

void OffscreenTarget::Begin() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frame);
}

void OffscreenTarget::End() {
    glFinish();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

Bitmap OffscreenTarget::Read() const {
    Bitmap bitmap(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < _size.y / 2; ++y) {
        // Rows are swapped in pairs from the outside in: of 5 rows, 0 and 4 change places, then 1
        // and 3, and row 2 stays.
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + _size.x, &bitmap.At(0, _size.y - 1 - y));
    }
    // Blending rounds, which leaves some alphas a shade short of opaque.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace render
