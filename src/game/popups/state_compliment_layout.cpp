/*
 * Lays out the praise and the range notice, and wires their buttons to the handlers. The cubes and
 * the praise text are created without their final content, which OnEnter sets from the current
 * index or range. Coin amounts in the captions come from the constants that the handlers pay, so
 * the two cannot drift apart.
 */
#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "game/block_ui_3d.h"
#include "game/constant.h"
#include "game/popups/state_compliment.h"

void StateCompliment::Layout() {
    Object& panel = LayDialog("Well done!", 860);
    AddRays(panel, {At::Top, {0, -246}, {380, 380}});
    // Same anchor and offset as the rays, so the cube sits in their middle.
    REFER(BlockUI3D, ::BlockUI3D::AddTo(panel, At::Top, {0, -246}, 210));
    // Empty for now, since the number to praise is known only on entry.
    REFER(ComplimentText, kit::Text(panel, {At::Top, {0, -496}, {540, 130}}, {}));

    ui::Button& video =
        AddVideoButton(panel, {At::Bottom, {0, 208}, {440, 118}}, fmt::format("{} coins", kVideoCoins));
    REFER(VideoReward, WIRE(video, OnMutipleClicked));
    const std::string modest = fmt::format("No thanks, just {} coins", Constant::COMPLIMENT_COIN);
    WIRE(kit::TextButton(panel, {At::Bottom, {0, 84}, {480, 88}}, modest), OnNoThanksClicked);
}

void StateTerminate::Layout() {
    Object& panel = LayDialog("Moving up!", 680);
    // Builds a captioned plate and returns just the cube on it, the one part that OnEnter and
    // OnExit need.
    const auto addCube = [&panel](float x, std::string_view caption, Color color) -> BlockUI3D& {
        Object& plate = kit::Plate(panel, {At::Top, {x, -226}, {230, 260}}, palette::Sand, 32).GetObject();
        kit::Pill(plate, {At::Bottom, {0, 38}, {170, 44}}, caption, color);
        return BlockUI3D::AddTo(plate, At::Top, {0, -100}, 130);
    };
    // Plates 230 wide at x -150 and 150 reach to -35 and 35, which leaves 70 between them for the
    // arrow of 52.
    REFER(GrayBlock, addCube(-150, "Leaves", palette::Rose));
    REFER(RedBlock, addCube(150, "Joins", palette::Green));
    kit::Art(panel, {At::Top, {0, -200}, {52, 52}}, "icons/arrow", palette::SoftInk);
    kit::Paragraph(panel, {At::Top, {0, -430}, {520, 110}},
                   "The smallest number is cleared, and a bigger one is dealt from now on.", 28);
    WIRE(kit::Button(panel, {At::Bottom, {0, 108}, {380, 118}}, palette::Green, "Continue"), OnContinueClick);
}
