#pragma once

#include "framework/ui/game_state.h"

class ToggleButton;

class StatePause final : public GameState {
public:
    void OnEnter(bool isAnim) override;

    /// Opens a feedback mail that already tells of the app and the device.
    static void SendEmail();

private:
    static std::string MyEscapeURL(std::string_view text);

    void Layout() override;

    void OnCloseClicked();
    void OnSoundClicked();
    void OnVibrateClicked();
    void MailUsClicked() { SendEmail(); }
    void LeaderBoardClicked();
    void OnRestartClicked();
    void OnHomeClicked();

    ToggleButton* ButtonSound = nullptr;
    ToggleButton* ButtonVibrate = nullptr;
};
