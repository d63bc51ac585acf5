/*
 * Stacks the points as equal plates down a dialog, each with its picture at the left and its
 * heading above its text.
 */
#include "mergepass/point.h"

namespace mergepass {

void AddPoints(Object& panel, float depth, std::span<const Point> points) {
    constexpr Vec2 kSize{536, 144};
    constexpr float kGap = 14;
    for (const Point& point : points) {
        // The offset is to the plate's middle, hence the half height. From a depth of 460 the
        // middles lie at -532 and, 158 further down, -690.
        Object& plate =
            kit::Plate(panel, {At::Top, {0, -depth - kSize.y / 2}, kSize}, palette::Sand).GetObject();
        render::Shape& stage = kit::Plate(plate, {At::Left, {72, 0}, {120, 120}}, palette::Slate, 22);
        stage.bottomColor = palette::SkyTop;
        kit::Art(stage.GetObject(), kit::Fill({10, 10}), point.art);
        kit::Text(plate, {At::Left, {336, 38}, {372, 42}}, point.heading, 32, palette::Ink, At::Left);
        kit::Paragraph(plate, {At::Left, {336, -22}, {372, 72}}, point.text, type::Caption, palette::SoftInk)
            .style.align = At::Left;
        depth += kSize.y + kGap;
    }
}

}  // namespace mergepass
