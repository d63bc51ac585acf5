#pragma once

#include "theme/kit.h"

/// The sand plate at the top of a dialog that shows how a game went.
struct ScorePlate {
    static constexpr float kHeight = 210;

    /// `top` is its distance from the top edge of the panel.
    ScorePlate(Object& panel, float top);

    /// A line for the best score, under the score. Without it, the score takes the room.
    render::Label& AddBest();

    Object& plate;
    render::Label& score;
};
