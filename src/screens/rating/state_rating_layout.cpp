/*
 * Draws the rating pop-up: an arc of five stars, a short text and two buttons.
 */
#include "framework/ui/wiring.h"
#include "screens/rating/state_rating.h"

void StateRating::Layout() {
    Object& panel = LayDialog("Having fun?", 660);
    // Works from the outer stars inwards, so the middle one is added last. Place 2 has a fall of
    // 4, which gives x 208, y -196, size 92 and a turn of -18.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        const float fall = place * place;
        Object& star =
            kit::Art(panel, {At::Top, {place * 104, -160 - 9 * fall}, Vec2(124 - 8 * fall)}, "star")
                .GetObject();
        star.SetLocalRotation({0, 0, -9 * place});
    }
    kit::Paragraph(panel, {At::Top, {0, -316}, {500, 120}},
                   "If you enjoy Plinthar, a rating helps other players find it.");
    WIRE(kit::Button(panel, {At::Bottom, {0, 208}, {380, 118}}, palette::Green, "Rate us", "icons/star"),
         OnRateClicked);
    WIRE(kit::TextButton(panel, {At::Bottom, {0, 84}, {300, 88}}, "Later"), OnLaterClicked);
}
