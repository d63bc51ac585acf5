/*
 * Makes the surfaces that other widgets stand on. Node turns a Spot into a placed child object,
 * and the rest add a shape, slab, picture or sky to such a node, so a change to its placing moves
 * them all.
 */
#include "engine/core/display.h"
#include "theme/kit.h"

namespace kit {

Object& Node(Object& parent, Spot spot) {
    Object& node = parent.AddChild();
    node.Place(spot.anchor, spot.position, spot.size);
    // With the anchors at opposite corners the size is relative to the parent, which is why Fill
    // gives a negative one: a margin of 4 becomes -8, or 4 less on each side.
    if (spot.stretches) node.SetAnchors(At::BottomLeft, At::TopRight);
    return node;
}

render::Shape& Plate(Object& parent, Spot spot, Color color, float radius) {
    return Node(parent, spot).Add<render::Shape>(color, radius);
}

Slab& Card(Object& parent, Spot spot, Color color, float radius) {
    return Node(parent, spot).Add<Slab>(color, radius, radius * 0.28f, false);
}

void Header(Object& page, float height) {
    constexpr float kAbove = 240;
    // For a height of 150 the card is 390 tall with its centre 45 above the page's top, so it runs
    // from 150 below that edge to 240 above it.
    Card(page, {At::Top, {0, (kAbove - height) / 2}, {Display::kWidth, height + kAbove}},
         Color::Hex(0x5B35B8), 36);
}

render::Picture& Art(Object& parent, Spot spot, std::string_view name, Color tint) {
    return Node(parent, spot)
        .Add<render::Picture>(name.empty() ? render::Sprite() : render::Sprite(name), tint);
}

Object& Sky(Object& parent) {
    return Node(parent).Add<NightSky>().GetObject();
}

render::Shape& Dim(Object& parent) {
    render::Shape& dim = Plate(parent, Fill(), Color::Hex(0x0B0920, 0.82f), 0);
    dim.GetObject().Add<ui::TouchArea>();
    return dim;
}

Object& Dialog(Object& parent, std::string_view title, float height, Color ribbon) {
    Object& panel =
        Card(parent, {At::Centre, {0, 0}, {kDialogWidth, height}}, palette::Paper, 44).GetObject();
    if (title.empty()) return panel;
    Object& band = Node(panel, {At::Top, {0, -2}, {430, 108}});
    band.Add<Slab>(ribbon, 32.f, 9.f, true);

    Title(band, Fill({24, 12}, {0, 5}), title, 48, palette::TextOn(ribbon));
    return panel;
}

}  // namespace kit
