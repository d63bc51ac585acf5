/*
 * Builds controls as small trees of objects: a node placed by its spot, a behaviour such as
 * ui::Button added to it, and the look and text as components or children. The button helpers rest
 * on one another: Tappable gives the bare control, Button adds the slab and its text, and
 * IconButton and CloseButton build on that. Proportions come from the object's own size, so a node
 * must be placed before its look is added.
 */
#include <algorithm>

#include "theme/kit.h"

namespace kit {
namespace {

constexpr float kRound = render::Shape::kRound;

// The lip is 8% of the height, held between 5 and 11 units: a height of 100 gives 8, and one of 50
// gives 5 rather than 4.
float LipOf(const Object& button) {
    return std::clamp(button.Size().y * 0.08f, 5.f, 11.f);
}

Slab& AddButtonLook(Object& object, Color color) {
    return object.Add<Slab>(color, std::min(object.Size().y * 0.3f, 38.f), LipOf(object), true);
}

void AddDots(Object& parent, ui::PagedView& pages) {
    constexpr float kPitch = 32;
    for (int page = 0; page < pages.PageCount(); ++page) {
        // Centres the row on the parent: three pages put their dots at -32, 0 and 32, and two at
        // -16 and 16.
        const float x = (static_cast<float>(page) - static_cast<float>(pages.PageCount() - 1) / 2) * kPitch;
        render::Shape& dot = Plate(parent, {At::Bottom, {x, -24}, {18, 18}}, palette::Violet, kRound);
        const auto show = [&dot, page](int current) { dot.SetAlpha(current == page ? 1 : 0.25f); };
        // Called once directly, so that the dots are right before the first page change.
        show(pages.Page());
        pages.PageChanged.Add(dot, show);
    }
}

}  // namespace

Slab& Tile(Object& parent, Spot spot, Color color) {
    return AddButtonLook(Node(parent, spot), color);
}

ui::Button& Tappable(Object& parent, Spot spot) {
    return Node(parent, spot).Add<ui::Button>();
}

ui::Button& Button(Object& parent, Spot spot, Color color, std::string_view text, std::string_view icon) {
    ui::Button& button = Tappable(parent, spot);
    Object& object = button.GetObject();
    const float height = object.Size().y;
    const float lip = LipOf(object);
    AddButtonLook(object, color);

    // The slab's face sits above its lip, so its centre is half a lip above the object's. The
    // shift puts the text there: at a height of 100 the lip is 8 and the text moves up by 4.
    const Spot face = Fill({std::min(height * 0.16f, 20.f), lip}, {0, lip / 2});
    const float size = std::clamp(height * 0.38f, type::Caption, 62.f);
    if (!icon.empty()) {
        IconText(object, face, icon, text, size, palette::TextOn(color));
    } else if (!text.empty()) {
        Text(object, face, text, size, palette::TextOn(color));
    }
    return button;
}

ui::Button& IconButton(Object& parent, Spot spot, std::string_view icon, Color color) {
    ui::Button& button = Button(parent, spot, color);
    Object& object = button.GetObject();
    const bool isGlyph = icon.starts_with("icons/");
    // A glyph is drawn smaller than a full picture and takes the text colour for this ground; a
    // picture keeps its own colours under a white tint.
    const float side = std::min(object.Size().x, object.Size().y) * (isGlyph ? 0.56f : 0.7f);
    Art(object, {At::Centre, {0, LipOf(object) / 2}, Vec2(side)}, icon,
        isGlyph ? palette::TextOn(color) : palette::White);
    return button;
}

ui::Button& CloseButton(Object& parent, Spot spot) {
    return IconButton(parent, spot, "icons/close", palette::Rose);
}

ui::Button& TextButton(Object& parent, Spot spot, std::string_view text, Color color) {
    ui::Button& button = Tappable(parent, spot);
    Text(button.GetObject(), Fill(), text, 32, color);
    return button;
}

ui::Button& ArtButton(Object& parent, Spot spot, std::string_view art, std::string_view caption) {
    constexpr float kPillHeight = 36;
    ui::Button& button = Tappable(parent, spot);
    Object& object = button.GetObject();
    // The halo fills the width or the height left above the pill, whichever is less, and may
    // overlap the pill by 6 units. At 120 by 140 the side is min(120, 110), which is 110.
    const float side = std::min(object.Size().x, object.Size().y - kPillHeight + 6);
    const Vec2 centre{0, -side / 2};
    Plate(object, {At::Top, centre, Vec2(side)}, palette::Lilac.WithAlpha(0.16f), kRound);
    Art(object, {At::Top, centre, Vec2(side * 0.86f)}, art);
    Pill(object, {At::Bottom, {0, kPillHeight / 2}, {object.Size().x + 10, kPillHeight}}, caption);
    return button;
}

CaptionedRow::CaptionedRow(Object& parent, Spot spot)
    : plate(Plate(parent, spot, palette::Sand, 32).GetObject()) {}

Spot CaptionedRow::Place(int index, std::string_view caption) const {
    // Indices 0 to 3 give -189, -63, 63 and 189, which is symmetrical about the plate's centre.
    const float x = (static_cast<float>(index) - 1.5f) * 126;
    Text(plate, {At::Bottom, {x, 30}, {120, 30}}, caption, 22, palette::SoftInk);
    return {At::Top, {x, -72}, {100, 104}};
}

render::Label& Caption(const ui::Button& button) {
    // Takes the first label found below the button, so the button must have one; IconButton makes
    // none.
    return *button.GetObject().FindAllBelow<render::Label>().at(0);
}

render::Shape& ProgressBar(Object& parent, Spot spot, Color color, Color trough) {
    render::Shape& bar =
        Plate(Plate(parent, spot, trough, kRound).GetObject(), Fill({4, 4}), color.Lighter(0.15f), kRound);
    bar.bottomColor = color;
    return bar;
}

ui::Slider& Slider(Object& parent, Spot spot, Color color) {
    Object& track = Node(parent, spot);
    auto& slider = track.Add<ui::Slider>(Plate(track, Fill(), color, kRound).GetObject());
    slider.SetInteractable(false);
    return slider;
}

ui::ScrollView& List(Object& parent, Spot spot, float contentHeight) {
    Object& viewport = Node(parent, spot);
    viewport.Add<ui::Mask>();
    return viewport.Add<ui::ScrollView>(viewport.AddChild(), ui::ScrollView::Axis::Vertical, contentHeight);
}

ui::PagedView& Pages(Object& parent, Spot spot, int count) {
    // The dots lie 24 units below the bottom edge, so they belong to this outer frame; under the
    // masked viewport they would be clipped away.
    Object& frame = Node(parent, spot);
    Object& viewport = Node(frame);
    viewport.Add<ui::Mask>();
    Object& content = viewport.AddChild();
    const Vec2 size = viewport.Size();
    // Page centres lie half a width past each page's left edge: with a width of 600 they are at
    // 300, 900 and so on.
    for (int page = 0; page < count; ++page)
        Node(content, {At::Left, {(static_cast<float>(page) + 0.5f) * size.x, 0}, size});
    auto& pages = viewport.Add<ui::PagedView>(content, count);
    AddDots(frame, pages);
    return pages;
}

ui::TextField& Field(Object& parent, Spot spot, std::string_view hint) {
    constexpr float kRadius = 24;
    constexpr float kTextSize = 36;
    Object& field = Plate(parent, spot, palette::White, kRadius).GetObject();
    Plate(field, Fill(), palette::Lilac, kRadius).border = 4;
    const Spot inside = Fill({26, 6});
    Object& hintText =
        Text(field, inside, hint, type::Body, palette::SoftInk.WithAlpha(0.7f), At::Left).GetObject();
    // Shares the hint's rectangle and left alignment, so typed text begins where the hint did. The
    // caret is a child of this label.
    render::Label& label = Text(field, inside, {}, kTextSize, palette::Ink, At::Left);
    Object& caret =
        Plate(label.GetObject(), {At::Centre, {0, 0}, {4, kTextSize * 1.2f}}, palette::Violet, 2).GetObject();
    return field.Add<ui::TextField>(label, caret, hintText);
}

}  // namespace kit
