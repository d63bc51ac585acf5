/*
 * Builds the settings pop-up: a row of switches and links, the name row, the account plate and the
 * footer. Layout calls LaySwitches and LayAccount for the larger parts. The account plate holds
 * three panels in the same place, and ShowAccountPanel later decides which are active. Widgets
 * that change are kept in members.
 */
#include <fmt/format.h>

#include "engine/core/device.h"
#include "framework/ui/toggle_button.h"
#include "framework/ui/wiring.h"
#include "screens/settings/state_setting.h"

namespace {

/// What an account panel says, beside its picture.
render::Picture& AddNotice(Object& panel, std::string_view heading, std::string_view text) {
    // On a panel 520 wide the picture covers 24 to 144 from the left and the text 164 to 500, so
    // they keep 20 apart.
    kit::Text(panel, {At::Top, {72, -46}, {336, 42}}, heading, 32, palette::Ink, At::Left);
    kit::Text(panel, {At::Top, {72, -102}, {336, 64}}, text, 22, palette::SoftInk, At::Left);
    return kit::Art(panel, {At::TopLeft, {84, -80}, {120, 120}}, "cloud_save");
}

}  // namespace

void StateSetting::Layout() {
    Object& panel = LayDialog("Settings", 880);
    LaySwitches(panel);

    // The whole row takes the tap. The edit tile further down is only a picture and has no handler
    // of its own.
    Object& name =
        WIRE(kit::Tappable(panel, {At::Top, {0, -346}, {520, 112}}), OnDisplayNameClicked).GetObject();
    kit::Plate(name, kit::Fill(), palette::Sand, 32);
    kit::Text(name, {At::Left, {218, 26}, {380, 30}}, "Your name", 22, palette::SoftInk, At::Left);
    // Same x and width as the caption above, so both start at 28; they end at 408, short of the
    // edit tile, which begins at 424.
    REFER(DisplayName, kit::PlainText(name, {At::Left, {218, -14}, {380, 48}}, 36, palette::Ink, At::Left));
    Object& edit = kit::Tile(name, {At::Right, {-58, 0}, {76, 78}}, palette::Violet).GetObject();
    kit::Art(edit, {At::Centre, {0, 3}, {42, 42}}, "icons/edit");

    LayAccount(panel);
    WIRE(kit::TextButton(panel, {At::Bottom, {0, 108}, {320, 60}}, "Privacy policy", palette::Violet),
         OnPolicyLinkClicked);
    kit::Text(panel, {At::Bottom, {0, 52}, {400, 30}},
              fmt::format("{} {}", AppInfo::kName, AppInfo::Version()), 22, palette::SoftInk);
    WIRE(kit::CloseButton(panel), OnCloseClicked);
}

void StateSetting::LaySwitches(Object& panel) {
    const kit::CaptionedRow row(panel, {At::Top, {0, -180}, {520, 180}});
    REFER(Sound, AddToggle<ButtonSound>(row.plate, row.Place(0, "Sound")));
    // Sound has to be set first, as its button is reached through it.
    WIRE(Sound->Button(), OnSoundClicked);
    REFER(Vibrate, AddToggle<ButtonVibrate>(row.plate, row.Place(1, "Vibration")));
    WIRE(Vibrate->Button(), OnVibrateClicked);
    WIRE(kit::IconButton(row.plate, row.Place(2, "Rate us"), "star"), OnRatingClicked);
    WIRE(kit::IconButton(row.plate, row.Place(3, "Mail us"), "icons/mail"), MailUsClicked);
}

void StateSetting::LayAccount(Object& panel) {
    Object& plate = kit::Plate(panel, {At::Top, {0, -570}, {520, 296}}, palette::Sand, 32).GetObject();
    // Shared by both sign-in buttons of the guest panel, which would overlap if both were active;
    // ShowAccountPanel turns the Apple one off.
    constexpr kit::Spot kWide{At::Bottom, {0, 76}, {472, 104}};

    REFER(PanelNotSignIn, kit::Node(plate));
    AddNotice(*PanelNotSignIn, "Playing as a guest", "Sign in to keep your progress\nsafe, on any device.");
    REFER(ButtonSignInGoogle,
          WIRE(kit::Button(*PanelNotSignIn, kWide, palette::Green, "Sign in", "icons/sign_in"),
               OnGoogleClicked));
    REFER(ButtonSignInApple,
          WIRE(kit::Button(*PanelNotSignIn, kWide, palette::Slate, "Sign in", "icons/sign_in"),
               OnAppleClicked));

    REFER(PanelSignIn, kit::Node(plate));
    AddNotice(*PanelSignIn, "Signed in", "Your progress is saved\nto your account.");
    // The two buttons span -236 to 16 and 32 to 236: a gap of 16, and together the 472 of kWide.
    REFER(ButtonSignOut, WIRE(kit::Button(*PanelSignIn, {At::Bottom, {-110, 74}, {252, 96}}, palette::Violet,
                                          "Sign out", "icons/sign_out"),
                              OnSignOutClicked));
    REFER(ButtonDeleteAccount, WIRE(kit::Button(*PanelSignIn, {At::Bottom, {134, 74}, {204, 96}},
                                                palette::Rose, "Delete", "icons/trash"),
                                    OnDeleteAccountClicked));

    _panelOffline = &kit::Node(plate, kit::Fill({0, 0}, {0, -68}));
    // The group goes on the picture's own object, so its grey setting is not put on the two texts.
    // The other panels have no use for the returned picture.
    AddNotice(*_panelOffline, "Not connected", "Accounts need the server.\nYou can play without it.")
        .GetObject()
        .Add<ui::Group>()
        .grey = 1;
}
