#pragma once

#include "engine/render/bitmap.h"

namespace render {

/// Makes an OpenGL ES 3 context current that needs no display. Throws FatalError when there is none to have.
void UseOffscreenContext();

/// Pixels to draw into instead of the window's.
class OffscreenTarget {
public:
    /// Throws std::runtime_error when the driver cannot draw that large.
    explicit OffscreenTarget(glm::ivec2 size);
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    glm::ivec2 Size() const { return _size; }

    /// What is drawn after Begin goes here. End waits until it is done, and turns back to the window.
    void Begin();
    void End();
    Bitmap Read() const;

private:
    glm::ivec2 _size;
    unsigned _frame = 0;
    unsigned _pixels = 0;
};

}  // namespace render
