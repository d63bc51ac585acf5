#pragma once

#include <span>

#include "theme/kit.h"

namespace mergepass {

/// One thing that a dialog has to say about the pass, with a picture.
struct Point {
    std::string_view art;
    std::string_view heading;
    std::string_view text;
};

/// Lists the points on a dialog, starting `depth` below its top.
void AddPoints(Object& panel, float depth, std::span<const Point> points);

}  // namespace mergepass
