#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Object;

namespace drive {

/// A named object that is active on a canvas that is on.
struct Shown {
    /// "Screen/Name"; "Screen/Name[k]" where several share that.
    std::string path;
    Object* object;
};

/// Lowest canvas first, and each in tree order.
std::vector<Shown> ListShown();

/// The shown object of that path, or null. A bare name is the first of its kind.
Object* FindShown(std::string_view path);

/// Whether an object of that path exists, shown or not.
bool Exists(std::string_view path);

/// A path by which a person can tell any object of a canvas, named or not.
std::string Describe(const Object& object);

/// Scripts count canvas units from the top left with y downward; the game from the centre with y upward.
Vec2 FromScript(Vec2 point);
Vec2 ToScript(Vec2 point);

}  // namespace drive
