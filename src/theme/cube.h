#pragma once

#include "engine/core/object.h"
#include "engine/render/model.h"
#include "engine/render/text/label.h"

namespace kit {

/// The parts of a numbered cube that change.
struct CubeLook {
    render::Model* body = nullptr;
    render::Label* number = nullptr;
};

/// A turn that shows a display cube's top and a little of its side.
constexpr Vec3 kCubeTilt{-15.5f, 14.5f, -4};

/// Makes an object a numbered cube with that side: in world units in the 3D world, in canvas units on a
/// canvas. The number shrinks to fit, and reads upright whichever side the cube comes to rest on.
CubeLook Cube(Object& object, float side, Color color = {}, std::string_view number = {});

}  // namespace kit
