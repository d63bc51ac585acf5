#include "framework/ui/toggle_button.h"
#include "framework/ui/wiring.h"
#include "screens/pause/state_pause.h"

void StatePause::Layout() {
    Object& panel = LayDialog("Paused", 640);

    Object& row = kit::Plate(panel, {At::Top, {0, -180}, {520, 180}}, palette::Sand, 32).GetObject();
    const auto captioned = [&row](float place, std::string_view caption) {
        kit::Text(row, {At::Bottom, {place * 126, 30}, {120, 30}}, caption, 22, palette::SoftInk);
        return kit::Spot{At::Top, {place * 126, -72}, {100, 104}};
    };
    REFER(ButtonSound, AddToggle<::ButtonSound>(row, captioned(-1.5f, "Sound")));
    WIRE(ButtonSound->Button(), OnSoundClicked);
    REFER(ButtonVibrate, AddToggle<::ButtonVibrate>(row, captioned(-0.5f, "Vibration")));
    WIRE(ButtonVibrate->Button(), OnVibrateClicked);
    WIRE(kit::IconButton(row, captioned(0.5f, "Ranks"), "ranks"), LeaderBoardClicked);
    WIRE(kit::IconButton(row, captioned(1.5f, "Mail us"), "icons/mail"), MailUsClicked);

    WIRE(kit::Button(panel, {At::Bottom, {-135, 274}, {250, 108}}, palette::Violet, "Home", "icons/home"),
         OnHomeClicked);
    WIRE(
        kit::Button(panel, {At::Bottom, {135, 274}, {250, 108}}, palette::Orange, "Restart", "icons/restart"),
        OnRestartClicked);
    WIRE(kit::Button(panel, {At::Bottom, {0, 122}, {520, 130}}, palette::Green, "Resume", "icons/play"),
         OnCloseClicked);
}
