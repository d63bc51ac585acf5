/*
 * Builds the name and avatar dialog from kit parts. StateNameInput::Layout makes one cell per
 * avatar, adds an AvatarElement to it and has that element lay out its own button, picture and
 * selection ring.
 */
#include <fmt/format.h>

#include "framework/ui/wiring.h"
#include "screens/profile/player_pictures.h"
#include "screens/profile/state_name_input.h"

void AvatarElement::Layout(render::Sprite avatar) {
    Object& button = WIRE(kit::Tappable(GetObject(), kit::Fill({4, 4})), OnClicked).GetObject();
    REFER(IconImage, kit::Art(button, kit::Fill({8, 8}), avatar.Name()));
    render::Shape& ring = kit::Plate(button, kit::Fill(), palette::Green, 28);
    ring.border = 6;
    REFER(SelectGo, ring);
    kit::Art(*SelectGo, {At::BottomRight, {-17, 17}, {42, 42}}, "tick_badge");
}

void StateNameInput::Layout() {
    Object& panel = LayDialog("Edit profile", 920);

    constexpr int kColumns = 4;
    constexpr float kCell = 124;
    const std::vector<render::Sprite> avatars = AvatarController::All();
    // Rounds up, so a part-filled last row still gets its height: 9 avatars give (9 + 3) / 4 = 3
    // rows, and none give 0.
    const int rows = (static_cast<int>(avatars.size()) + kColumns - 1) / kColumns;
    Object& plate = kit::Plate(panel, {At::Top, {0, -306}, {520, 436}}, palette::Sand, 32).GetObject();
    REFER(AvatarScrollRect, kit::List(plate, kit::Fill({12, 10}), kCell * static_cast<float>(rows)));
    for (const render::Sprite avatar : avatars) {
        // The size before this avatar is added is its own place, which holds only if the list is
        // empty when Layout starts. Place 5 is column 1, row 1, so its centre is (1.5 * 124, 1.5 *
        // -124) = (186, -186).
        const int index = static_cast<int>(AvatarList.size());
        const Vec2 centre = (Vec2(index % kColumns, index / kColumns) + 0.5f) * Vec2(kCell, -kCell);
        Object& cell = kit::Node(AvatarScrollRect->Content(), {At::TopLeft, centre, Vec2(kCell)});
        REFER(AvatarList, cell.Add<AvatarElement>()).Layout(avatar);
    }

    REFER(NameInput, kit::Field(panel, {At::Top, {0, -596}, {520, 96}}, "Your name"));
    NameInput->maxLength = kLongestName;
    REFER(InstructionText,
          kit::Text(panel, {At::Top, {0, -744}, {520, 40}},
                    fmt::format("A name needs at least {} characters", kShortestName), 28, palette::Rose));
    WIRE(kit::Button(panel, {At::Bottom, {0, 96}, {340, 112}}, palette::Green, "OK"), OnOkClicked);
    WIRE(kit::CloseButton(panel), OnCloseClicked);
}
