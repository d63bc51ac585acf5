/*
 * Builds what the cells of the pass wear in their states: a claim button, a tick or a padlock,
 * with the card and the lock badge shared through free functions. Each Cleanup works on the one
 * object that its state animates.
 */
#include "mergepass/state_views.h"

#include "engine/render/shine.h"
#include "engine/tween/tween.h"
#include "framework/ui/wiring.h"

namespace {

constexpr float kCardRadius = 32;
constexpr Color kMint = Color::Hex(0xB4E8CB);
// Centred 14 left of the corner and 10 below it, so a badge of 58 sticks out by 15 to the right
// and 19 at the top.
constexpr kit::Spot kCorner{At::TopRight, {-14, -10}, {58, 58}};

void BringToRest(Object& object) {
    // The tween goes first, as a running one would overwrite the scale set here.
    tween::Kill(object);
    object.SetScale(1);
}

}  // namespace

void AddCellCard(Object& cell, Color color) {
    cell.Add<kit::Slab>(color, kCardRadius, 9.f, true);
}

Object& AddLockBadge(Object& parent) {
    Object& badge = kit::Plate(parent, kCorner, palette::White, render::Shape::kRound).GetObject();
    kit::Plate(badge, kit::Fill({3, 3}), palette::Slate, render::Shape::kRound);
    kit::Art(badge, kit::Fill({13, 13}, {0, 1}), "icons/lock");
    return badge;
}

MergePassStateComplete::MergePassStateComplete(Object& view) {
    // The button fills a node of its own, which is what gets scaled.
    REFER(m_ButtonClaim, kit::Node(view, {At::Bottom, {0, 4}, {164, 58}}));
    button = &kit::Button(*m_ButtonClaim, kit::Fill(), palette::Green, "Claim");
    kit::Caption(*button).style.size = type::Body;
    button->GetObject().Add<render::Shine>(18.f).loopRest = 1.8f;
}

void MergePassStateComplete::Cleanup() {
    BringToRest(*m_ButtonClaim);
}

MergePassStateReceive::MergePassStateReceive(Object& view) {
    AddCellCard(view, kMint);
    REFER(m_ImageTick, kit::Art(view, kCorner, "tick_badge").GetObject());
}

void MergePassStateReceive::Cleanup() {
    BringToRest(*m_ImageTick);
}

MergePassStateLock::MergePassStateLock(Object& view) {
    REFER(m_ImageLock, AddLockBadge(view));
}

void MergePassStateLock::Cleanup() {
    BringToRest(*m_ImageLock);
}
