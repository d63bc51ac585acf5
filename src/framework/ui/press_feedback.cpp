/*
 * Gives touch feedback by subscribing to the press and release events of a button or touch area.
 * The scaling runs on real time, so it also works in pop-ups, where game time stands still.
 */
#include "framework/ui/press_feedback.h"

#include "engine/tween/tweens.h"
#include "engine/ui/touch_area.h"
#include "framework/audio_system.h"
#include "framework/vibrate_manager.h"

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kScaleSeconds = 0.1f;

}  // namespace

void GButton::OnStart() {
    if (!graphic) graphic = &GetObject();
    _button = GetObject().Get<ui::Button>();
    _button->Pressed.Add(this, [this] { OnPointerDown(); });
    _button->Released.Add(this, [this] { OnPointerUp(); });
}

void GButton::OnPointerDown() {
    if (!_button->IsInteractable()) return;
    if (canPlaySoundActive) AudioSystem::playEffect("ButtonClick", 1);
    if (canVibrate) VibrateManager::I().Haptic(Haptic::Light);
    // Remembers whether this press shrank the graphic, so that the release undoes only what was
    // done, even if the flag changes in between.
    _shrunk = isScaleable1;
    if (_shrunk) ScaleTo(kPressedScale);
}

// Also for a button that turned grey under the finger, which would otherwise stay small.
void GButton::OnPointerUp() {
    if (std::exchange(_shrunk, false)) ScaleTo(1);
}

void GButton::ScaleTo(float scale) {
    // A quick tap releases before the shrink has ended; the old tween must go, or both would drive
    // the scale.
    tween::Kill(*graphic);
    tween::Scale(*graphic, scale, kScaleSeconds).OnRealTime();
}

void GButtonRealShadowHelper::OnStart() {
    _button = GetObject().Get<ui::Button>();
    _button->Pressed.Add(this, [this] {
        if (_button->IsInteractable()) shadow.SetEnabled(false);
    });
    // Not tied to IsInteractable, so a button disabled while held still gets its shadow back.
    _button->Released.Add(this, [this] { shadow.SetEnabled(true); });
}

void ButtonTapSound::OnCreate() {
    GetObject().GetOrAdd<ui::TouchArea>().Pressed.Add(this, [this] { OnPointerDown(); });
}

void ButtonTapSound::OnPointerDown() {
    if (playSoundByDefault) AudioSystem::playEffect("put", 1);
    if (vibrateByDefault) VibrateManager::I().Haptic(Haptic::Light);
}
