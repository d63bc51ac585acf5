/*
 * Makes labels, with Text as the base: the other helpers call it and then adjust the style, or
 * first build a ground or make room for an icon. Style changes are made on the label that Text
 * returns.
 */
#include "theme/kit.h"

namespace kit {

render::Label& Text(Object& parent, Spot spot, std::string_view text, float size, Color color, Vec2 align) {
    return Node(parent, spot)
        .Add<render::Label>(text, render::TextStyle{.size = size, .align = align}, color);
}

render::Label& Title(Object& parent, Spot spot, std::string_view text, float size, Color color) {
    render::Label& label = Text(parent, spot, text, size, color);
    // A shadow only blurs dark text.
    if (color != palette::Ink) label.style.shadow = 0.06f;
    return label;
}

render::Label& PageTitle(Object& page, std::string_view text) {
    return Title(page, {At::Top, {0, -66}, {470, 76}}, text);
}

render::Label& Paragraph(Object& parent, Spot spot, std::string_view text, float size, Color color) {
    render::Label& label = Text(parent, spot, text, size, color);
    label.style.wrap = true;
    return label;
}

render::Label& PlainText(Object& parent, Spot spot, float size, Color color, Vec2 align) {
    // Starts empty; the caller sets the text once the plain style is in place, so that outside
    // text is not read for tags.
    render::Label& label = Text(parent, spot, {}, size, color, align);
    label.style.plain = true;
    // Lets text shrink to the smallest font size, but never below 70%: size 32 stops at 0.7, as 20
    // / 32 is less, size 25 stops at 0.8, and size 20 or under does not shrink.
    label.style.leastShrink = std::min(1.f, std::max(0.7f, type::Smallest / size));
    return label;
}

render::Label& IconText(Object& parent, Spot spot, std::string_view icon, std::string_view text, float size,
                        Color color) {
    const bool isGlyph = icon.starts_with("icons/");
    const float iconSize = size * (isGlyph ? 1.1f : 1.3f);
    // At size 40 a glyph is 44 wide and the gap 10, so the label loses 54 in width and moves right
    // by 27. Its right edge stays where it was.
    const float gap = size * 0.25f;
    // The label gives up room on its left, so that centring it centres the pair.
    spot.size.x -= iconSize + gap;
    spot.position.x += (iconSize + gap) / 2;
    render::Label& label = Text(parent, spot, text, size, color);
    auto& leading = label.GetObject().Add<LeadingIcon>(render::Sprite(icon), iconSize, gap);
    if (isGlyph) leading.SetColor(color);
    return label;
}

render::Label& Pill(Object& parent, Spot spot, std::string_view text, Color ground) {
    Object& pill = Plate(parent, spot, ground, render::Shape::kRound).GetObject();
    // The text is 58% of the pill's height, with a floor: a pill of 50 gives 29, and one of 30
    // gives 20 rather than 17.4.
    const float size = std::max(type::Smallest, pill.Size().y * 0.58f);
    return Text(pill, Fill({9, 0}), text, size, palette::TextOn(ground));
}

render::Label& Badge(Object& parent, std::string_view text, Color ground) {
    Object& disc =
        Plate(parent, {At::TopRight, {-8, -6}, {44, 44}}, palette::White, render::Shape::kRound).GetObject();
    // Inset by 3 units, so the white disc behind shows as a ring.
    Plate(disc, Fill({3, 3}), ground, render::Shape::kRound);
    return Text(disc, Fill({6, 2}), text, type::Caption, palette::TextOn(ground));
}

}  // namespace kit
