/*
 * Handles the buttons of the pause pop-up: sound and vibration toggles, leaderboard, feedback
 * mail, restart, home and resume. Entering refreshes both toggles. Restart and home each close
 * this pop-up before going on, and home saves the game first.
 */
#include "screens/pause/state_pause.h"

#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "engine/core/device.h"
#include "engine/core/host.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/toggle_button.h"
#include "game/game_manager.h"
#include "services/settings.h"

void StatePause::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    ButtonSound->UpdateStatus();
    ButtonVibrate->UpdateStatus();
}

void StatePause::SendEmail() {
    // The blank lines leave the player room to write above the details.
    const std::string body = fmt::format(
        "\n\n\n\n\nApp name: {0}\nVersion: {1}\nLanguage: {2}\nModel: {3}\nSystem version: {4}\nAds Status: "
        "{5}",
        AppInfo::kName, AppInfo::Version(), Device::Language(), Device::Model(), Device::System(),
        AdsManager::I().IsAdsRemoved() ? "Disable" : "Enable");
    // Subject and body are escaped because a space, a line break or an "&" in them would break up
    // the link; the separators themselves must stay as they are.
    Host::Current().OpenUrl("mailto:" + Settings::Get().links.supportEmail +
                            "?subject=" + MyEscapeURL("Plinthar - Feedback") + "&body=" + MyEscapeURL(body));
}

std::string StatePause::MyEscapeURL(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: a space
    // gives %20, a line break %0A, and "é" %C3%A9. The cast keeps the value within 0 to 255 where
    // char is signed.
    for (const char byte : text) {
        const bool plain = kUnreserved.find(byte) != std::string_view::npos;
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

void StatePause::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StatePause::OnSoundClicked() {
    ButtonSound->OnClicked();
}

void StatePause::OnVibrateClicked() {
    ButtonVibrate->OnClicked();
}

void StatePause::LeaderBoardClicked() {
    StateManager::I().LoadPopup("Leaderboard", true);
}

void StatePause::OnRestartClicked() {
    // Closes the pause pop-up before restarting. Since ExitPopUp names no pop-up, this must run
    // only while the pause screen is in front, which is why it is wrapped in WhileInFront.
    const auto restart = [] {
        StateManager::I().ExitPopUp();
        GameManager::I().Restart();
    };
    const bool isDaily = GameManager::I().ActiveData->Type() == GameActiveData::TypeOfMode::DailyChallenge;
    AfterInterstitial(isDaily, "restart_daily", WhileInFront(*this, restart));
}

void StatePause::OnHomeClicked() {
    // Saved while IsStarted is still set and before the home screen takes over.
    GameManager::I().SaveGame(false);
    GameManager::I().IsStarted = false;
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("Home", true);
}
