/*
 * Covers the game while a result is awaited. Show stops game time and starts the count that
 * OnFrame advances; a failure or the time-out goes through Hide, which shows the text and closes
 * after a delay, while InstantHide closes at once. Both end in Close, which lets game time run
 * again if nothing else covers the game.
 */
#include "framework/ui/restore_panel.h"

#include <cmath>

#include "ads/game_event_log.h"
#include "engine/ui/canvas.h"
#include "framework/ui/game_time.h"
#include "framework/ui/sorting_order.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/wiring.h"
#include "theme/kit.h"

namespace {

/// The time-out counts frames, and falls on the 750th.
constexpr float kStepPerFrame = 0.02f;
// At 0.02 a frame this is about 12.5 seconds at 60 frames a second, and longer at lower rates.
constexpr float kTimeOutLimit = 15;

}  // namespace

void RestorePanel::OnCreate() {
    GetObject().Add<ui::Canvas>(order::Overlay);
    _overlay = &kit::Dim(GetObject()).GetObject();
    _overlay->SetActive(false);

    Object& card = kit::Card(*_overlay, {At::Centre, {0, 0}, {480, 310}}, palette::Slate, 44).GetObject();
    REFER(imgLoading, kit::Art(card, {At::Top, {0, -110}, {124, 124}}, "effects/spinner", palette::Gold));
    _failureMark =
        &kit::Plate(card, {At::Top, {0, -110}, {112, 112}}, palette::Rose, render::Shape::kRound).GetObject();
    kit::Art(*_failureMark, kit::Fill({24, 24}), "icons/alert");
    REFER(txtRestoreStatus, kit::Title(card, {At::Bottom, {0, 80}, {420, 70}}, {}, type::Heading));
}

void RestorePanel::OnFrame() {
    if (isStarted) {
        timeOut += kStepPerFrame;
        if (timeOut > kTimeOutLimit) Hide("TIME OUT");
    }
    Object& spinner = imgLoading->GetObject();
    // With speed at -300 this is -6 degrees a frame, a full turn in 60 frames.
    spinner.SetLocalRotation({0, 0, std::fmod(spinner.LocalRotation().z + speed * kStepPerFrame, 360.f)});
}

void RestorePanel::Show(std::string_view text) {
    if (text == "LOADING") *GameEventLog::sessionFlag = false;
    // A close still pending from an earlier result would otherwise take down the overlay just
    // shown.
    _delayedClose.Stop();
    isStarted = true;
    timeOut = 0;
    Time::SetScale(0);
    _overlay->SetActive(true);
    ShowWaiting(true);
    UpdateStatus(text);
}

void RestorePanel::Hide(std::string_view status) {
    // Only the first result counts. One that arrives after the time-out or after InstantHide
    // changes nothing.
    if (!std::exchange(isStarted, false)) return;
    ShowWaiting(false);
    UpdateStatus(status);
    _delayedClose = Run(CRDelayedClose());
}

void RestorePanel::InstantHide() {
    _delayedClose.Stop();
    isStarted = false;
    Close();
}

void RestorePanel::ShowWaiting(bool waiting) {
    imgLoading->GetObject().SetActive(waiting);
    _failureMark->SetActive(!waiting);
}

void RestorePanel::UpdateStatus(std::string_view status) {
    txtRestoreStatus->SetText(status);
}

const std::string* RestorePanel::ShownStatus() const {
    return _overlay->IsActive() ? &txtRestoreStatus->Text() : nullptr;
}

Routine RestorePanel::CRDelayedClose() {
    // Must be real time, since Show has set the time scale to 0.
    co_await RealSeconds(waitingTime);
    Close();
}

void RestorePanel::Close() {
    // Has to come first: ResumeIfUncovered asks ShownStatus, which reports a cover for as long as
    // this object is active.
    _overlay->SetActive(false);
    GameTime::ResumeIfUncovered();
}
