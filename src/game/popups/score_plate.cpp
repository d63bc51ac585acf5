/*
 * Builds the score plate on a dialog and can make room on it for a best score.
 */
#include "game/popups/score_plate.h"

// Placed by its centre: a top of 90 gives y = -90 - 105 = -195.
ScorePlate::ScorePlate(Object& panel, float top)
    : plate(kit::Plate(panel, {At::Top, {0, -top - kHeight / 2}, {520, kHeight}}, palette::Sand, 32)
                .GetObject()),
      score(kit::Text(plate, {At::Centre, {0, -20}, {480, 100}}, "0", type::Hero)) {
    kit::Text(plate, {At::Top, {0, -38}, {480, 34}}, "SCORE", 26, palette::SoftInk);
}

render::Label& ScorePlate::AddBest() {
    // Lifts the score from -20 to 2, clear of the new line at the bottom.
    score.GetObject().SetAnchoredPosition({0, 2});
    return kit::IconText(plate, {At::Bottom, {0, 36}, {480, 40}}, "crown", "0", type::Body, palette::SoftInk);
}
