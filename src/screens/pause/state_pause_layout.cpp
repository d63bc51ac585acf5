/*
 * Lays out the pause dialog, with a captioned row of four icon buttons above the three large ones,
 * and wires each to its handler in StatePause.
 */
#include "framework/ui/toggle_button.h"
#include "framework/ui/wiring.h"
#include "screens/pause/state_pause.h"

void StatePause::Layout() {
    Object& panel = LayDialog("Paused", 640);

    const kit::CaptionedRow row(panel, {At::Top, {0, -180}, {520, 180}});
    // The leading :: picks the toggle's type, because inside this class the plain name means the
    // member.
    REFER(ButtonSound, AddToggle<::ButtonSound>(row.plate, row.Place(0, "Sound")));
    WIRE(ButtonSound->Button(), OnSoundClicked);
    REFER(ButtonVibrate, AddToggle<::ButtonVibrate>(row.plate, row.Place(1, "Vibration")));
    WIRE(ButtonVibrate->Button(), OnVibrateClicked);
    WIRE(kit::IconButton(row.plate, row.Place(2, "Ranks"), "ranks"), LeaderBoardClicked);
    WIRE(kit::IconButton(row.plate, row.Place(3, "Mail us"), "icons/mail"), MailUsClicked);

    // Home and Restart are 250 wide with 20 between them, which adds up to the 520 of the Resume
    // button below.
    WIRE(kit::Button(panel, {At::Bottom, {-135, 274}, {250, 108}}, palette::Violet, "Home", "icons/home"),
         OnHomeClicked);
    WIRE(
        kit::Button(panel, {At::Bottom, {135, 274}, {250, 108}}, palette::Orange, "Restart", "icons/restart"),
        OnRestartClicked);
    WIRE(kit::Button(panel, {At::Bottom, {0, 122}, {520, 130}}, palette::Green, "Resume", "icons/play"),
         OnCloseClicked);
}
