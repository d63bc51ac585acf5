#pragma once

#include "theme/kit.h"

namespace mergepass {

/// Adds a child that carries a widget, whose constructor builds its look on that child.
template <class Widget, class... Args>
Widget& AddView(Object& parent, kit::Spot spot, Args&&... arguments) {
    Object& view = kit::Node(parent, spot);
    return view.Add<Widget>(view, std::forward<Args>(arguments)...);
}

/// The length of nearly every step of the pass's animations, all of which run on real time.
constexpr float kBeat = 0.5f;

/// How far the middle of each track lies from the middle of the screen.
constexpr float kTrackX = 184;
/// The line that runs between them.
constexpr float kLineWidth = 20;

}  // namespace mergepass
