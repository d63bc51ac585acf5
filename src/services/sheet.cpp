/*
 * Shows a modal sheet above the game and keeps track of the one that is open. Open builds the
 * dimmed canvas and registers the sheet, the caller adds a panel and wires its buttons, and Close
 * undoes the registration and the hold on the scenes.
 */
#include "services/sheet.h"

#include "engine/core/per_run.h"
#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "theme/kit.h"

namespace {

PerRun<Handle<Sheet>> open;

}  // namespace

Sheet* Sheet::Open(Kind kind) {
    // Callers must be ready for null: the sheet already showing is left as it is.
    if (*open) return nullptr;
    Object& object = Scenes::System().AddChild("Sheet");
    object.Add<ui::Canvas>(kSortingOrder);
    kit::Dim(object).SetAlpha(0.6f);
    ui::TextField::DropFocus();
    // An ad does not hold the scenes; the store and the sign-in do, until Close lets go.
    Scenes::SetHeld(kind != Kind::Ad);
    *open = object.Add<Sheet>(kind);
    return open->Get();
}

std::optional<Sheet::Kind> Sheet::Showing() {
    return *open ? std::optional((*open)->_kind) : std::nullopt;
}

Object& Sheet::AddPanel(std::string_view heading, float height) {
    constexpr float kRadius = 48;
    render::Shape& paper =
        kit::Plate(GetObject(), {At::Bottom, {0, height / 2}, {720, height}}, palette::White);
    paper.radii = {kRadius, kRadius, 0, 0};
    Object& panel = paper.GetObject();
    kit::Plate(panel, {At::Top, {0, -22}, {90, 8}}, palette::Lilac, render::Shape::kRound);
    kit::Text(panel, {At::Top, {0, -76}, {620, 56}}, heading, type::Heading);

    auto& group = GetObject().Add<ui::Group>();
    group.opacity = 0.3f;  // Seen, and so usable, from its first frame.
    // On real time, so that the fade does not depend on game time.
    tween::Fade(group, 1, 0.15f).OnRealTime();
    return panel;
}

ui::Button& Sheet::Wire(ui::Button& button, std::string_view name, std::function<void()> action) {
    Object& object = button.GetObject();
    object.SetName(std::string(name));
    // A button that cannot be used stays at full size, so it does not seem to answer the press.
    button.Pressed.Add(this, [&object, &button] { object.SetScale(button.IsInteractable() ? 0.95f : 1); });
    button.Released.Add(this, [&object] { object.SetScale(1); });
    button.Clicked.Add(this, std::move(action));
    return button;
}

// The handle is cleared first, so Showing reports none and a new sheet can open at once, however
// long the destruction takes.
void Sheet::Close() {
    *open = nullptr;
    Scenes::SetHeld(false);
    GetObject().SetActive(false);
    GetObject().Destroy();
}
