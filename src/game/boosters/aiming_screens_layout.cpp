/*
 * Builds the widgets of both aiming pop-ups. LayPanels makes what they share, an upper card kept
 * in Top and a lower tray kept in Bot, and returns the touch area. The hammer hooks its pointer
 * handlers to that area, while the colour hammer ignores it and adds a swatch, a second button and
 * the tutorial's hand and rings. OnEnter and PlayTutorial use these pointers without a null test,
 * so the layout has to run first.
 */
#include "framework/ui/wiring.h"
#include "game/boosters/aiming_screens.h"

ui::TouchArea& AimingScreen::LayPanels(std::string_view art, std::string_view heading) {
    auto& area = kit::Node(GetObject()).Add<ui::TouchArea>();
    Object& panel = LayClear();

    REFER(Top, kit::Card(panel, {At::Top, {0, -102}, {696, 184}}, palette::Paper, 40).GetObject());
    kit::Art(*Top, {At::Left, {96, 6}, {130, 130}}, art);
    kit::Text(*Top, {At::Left, {386, 40}, {400, 52}}, heading, type::Heading, palette::Ink, At::Left);

    // Its foot reaches under the banner, so that the buttons stand clear of that.
    render::Shape& tray = kit::Plate(panel, {At::Bottom, {0, 82}, {720, 164}}, palette::Paper);
    tray.radii = {40, 40, 0, 0};
    REFER(Bot, tray.GetObject());
    return area;
}

void StateBoosterHammer::Layout() {
    ui::TouchArea& area = LayPanels("hammer", "Hammer");
    area.GetObject().SetName("OnPointerDown");
    // Press and drag both only aim, and the release strikes, so the player can slide to another
    // cube before letting go.
    area.Pressed.Add(this, [this] { OnPointerDown(); });
    area.Dragged.Add(this, [this] { OnPointerMove(); });
    area.Released.Add(this, [this] { OnPointerUp(); });

    kit::Text(*Top, {At::Left, {426, -22}, {480, 44}}, "Tap any cube to smash it", type::Body,
              palette::SoftInk, At::Left);
    WIRE(kit::Button(*Bot, {At::Top, {0, -56}, {280, 88}}, palette::Rose, "Cancel"), OnCloseClicked);
}

void StateBoosterHammerColor::Layout() {
    LayPanels("hammer_color", "Colour hammer");
    kit::Text(*Top, {At::Left, {366, -22}, {360, 44}}, "Clears all of these", type::Body, palette::SoftInk,
              At::Left);
    // The rose colour and the empty number are only a start: OnEnter gives both the look of the
    // index to be removed.
    REFER(BackgroundTerminatedBlock, kit::Card(*Top, {At::Right, {-84, 4}, {104, 110}}, palette::Rose, 22));
    REFER(TextTerminatedBlock,
          kit::Title(BackgroundTerminatedBlock->GetObject(), kit::Fill({8, 8}, {0, 3}), {}, 50));

    WIRE(kit::Button(*Bot, {At::Top, {-160, -56}, {280, 88}}, palette::Rose, "Cancel"), OnCloseClicked);
    WIRE(kit::Button(*Bot, {At::Top, {160, -56}, {280, 88}}, palette::Green, "Smash!"), OnActionClick);

    // This point lies on the \"Smash!\" button, which spans 20 to 300 across and -100 to -12 down,
    // so the tutorial taps the button that confirms.
    const Vec2 fingertip{250, -40};
    REFER(TapEffect, kit::Plate(*Bot, {At::Top, fingertip, {150, 150}}, palette::White.WithAlpha(0.7f),
                                render::Shape::kRound));
    REFER(TapEffect2, kit::Plate(*Bot, {At::Top, fingertip, {150, 150}}, palette::White.WithAlpha(0.7f),
                                 render::Shape::kRound));
    // Hand sits at the fingertip and its picture is offset from it, so scaling Hand for a tap
    // keeps the fingertip in place.
    REFER(Hand, kit::Node(*Bot, {At::Top, fingertip}));
    REFER(ImgHand, kit::Art(*Hand, {At::Centre, {22, -44}, {104, 104}}, "hand"));
}
