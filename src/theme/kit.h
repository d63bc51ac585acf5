#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text/label.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/touch_area.h"
#include "theme/palette.h"
#include "theme/visuals.h"

/// The widgets that every screen is made of. Each function adds one as the last child of `parent`:
///
///     kit::Button(panel, {At::Bottom, {0, 90}, {300, 110}}, palette::Green, "100", "coin");
///
/// Pictures go by their names in assets/art. Those under icons/ take the colour of the text beside them.
namespace kit {

/// Where a widget goes: its centre lies `position` from a point of the parent, with y upward.
struct Spot {
    Vec2 anchor = At::Centre;
    Vec2 position{0};
    Vec2 size{0};
    bool stretches = false;
};

/// The whole of the parent, less a margin on each side and moved by `shift`.
constexpr Spot Fill(Vec2 margin = Vec2(0), Vec2 shift = Vec2(0)) {
    return {At::Centre, shift, {margin.x * -2, margin.y * -2}, true};
}

/// Outside the shop and the season pass, this much of the screen's bottom belongs to the banner.
constexpr float kBannerHeight = 60;

/// The corners of a page's top, either side of its title.
constexpr Spot kPageLeftButton{At::TopLeft, {68, -70}, {88, 92}};
constexpr Spot kPageRightButton{At::TopRight, {-68, -70}, {88, 92}};

// Surfaces

/// An empty object to put things in.
Object& Node(Object& parent, Spot spot = Fill());
/// A flat rounded rectangle; a radius of render::Shape::kRound makes a pill or a disc.
render::Shape& Plate(Object& parent, Spot spot, Color color, float radius = 28);
/// A raised panel with a lip.
Slab& Card(Object& parent, Spot spot, Color color = palette::Paper, float radius = 28);
/// The look of a chunky button, for a Tappable that changes its face.
Slab& Tile(Object& parent, Spot spot, Color color);
/// A band across the top of a page, which reaches up under any cut-out.
void Header(Object& page, float height);
/// A picture.
render::Picture& Art(Object& parent, Spot spot, std::string_view name, Color tint = palette::White);
/// The night sky, opaque, over the whole parent.
Object& Sky(Object& parent);
/// Darkens the whole parent, and takes every touch that nothing above it takes.
render::Shape& Dim(Object& parent);
/// A paper panel in the middle of the parent, with its title on a ribbon across the top edge. The ribbon
/// covers the first 60 units of it.
Object& Dialog(Object& parent, std::string_view title, float height, Color ribbon = palette::Violet);
constexpr float kDialogWidth = 600;

// Text

/// One line, or several with '\n', that shrinks to fit.
render::Label& Text(Object& parent, Spot spot, std::string_view text, float size = type::Body,
                    Color color = palette::Ink, Vec2 align = At::Centre);
/// Large text with a shadow, for the sky and for coloured grounds.
render::Label& Title(Object& parent, Spot spot, std::string_view text, float size = type::Title,
                     Color color = palette::White);
/// The title at the top of a page.
render::Label& PageTitle(Object& page, std::string_view text);
/// Text that wraps.
render::Label& Paragraph(Object& parent, Spot spot, std::string_view text, float size = type::Body,
                         Color color = palette::Ink);
/// Text from outside, such as a name or a price: never read for tags, and cut short rather than made tiny.
render::Label& PlainText(Object& parent, Spot spot, float size = type::Body, Color color = palette::Ink,
                         Vec2 align = At::Centre);
/// A picture and a text that stay centred together, such as a coin and an amount.
render::Label& IconText(Object& parent, Spot spot, std::string_view icon, std::string_view text,
                        float size = type::Heading, Color color = palette::Ink);
/// Text on a dark pill. The pill is the label's parent.
render::Label& Pill(Object& parent, Spot spot, std::string_view text, Color ground = palette::Well);
/// A count or a "!" on a disc at the parent's top right corner. The disc is the label's parent.
render::Label& Badge(Object& parent, std::string_view text, Color ground = palette::Rose);

// Controls

/// A button with no look of its own: add children to its object.
ui::Button& Tappable(Object& parent, Spot spot);
/// A chunky button with a text, a picture before it if one is named, or neither for you to fill.
ui::Button& Button(Object& parent, Spot spot, Color color, std::string_view text = {},
                   std::string_view icon = {});
/// A chunky button with only a picture.
ui::Button& IconButton(Object& parent, Spot spot, std::string_view icon, Color color = palette::Slate);
/// The way out of a dialog, on its top right corner; or of a page, at the spot given.
ui::Button& CloseButton(Object& parent, Spot spot = {At::TopRight, {-22, -14}, {84, 88}});
/// Bare text, for the lesser choice: "No thanks".
ui::Button& TextButton(Object& parent, Spot spot, std::string_view text, Color color = palette::SoftInk);
/// A picture on a halo with a pill beneath it, as on the sides of the home screen. About 120 by 140.
ui::Button& ArtButton(Object& parent, Spot spot, std::string_view art, std::string_view caption);
/// A sand plate for four square buttons, each with a caption beneath it.
struct CaptionedRow {
    CaptionedRow(Object& parent, Spot spot);
    /// Writes the caption of the `index`-th button, and gives that button's spot on the plate.
    Spot Place(int index, std::string_view caption) const;

    Object& plate;
};
/// The label of a button made here.
render::Label& Caption(const ui::Button& button);

/// A trough and its bar, whose `fill` shows the progress. The trough is the bar's parent.
render::Shape& ProgressBar(Object& parent, Spot spot, Color color = palette::Green,
                           Color trough = palette::Well);
/// A bar that only shows its value, until it is made interactable.
ui::Slider& Slider(Object& parent, Spot spot, Color color);
/// A vertical list; put the rows in its Content().
ui::ScrollView& List(Object& parent, Spot spot, float contentHeight);
/// Pages side by side, with a row of dots beneath; page k is Content().Children()[k].
ui::PagedView& Pages(Object& parent, Spot spot, int count);
ui::TextField& Field(Object& parent, Spot spot, std::string_view hint);

}  // namespace kit
