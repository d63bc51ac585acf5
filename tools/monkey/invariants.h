#pragma once

#include <optional>
#include <string>

namespace monkey {

/// The first of the things that hold in a game at rest which does not hold now, in words.
std::optional<std::string> BrokenInvariant(bool checksCounts);

}  // namespace monkey
