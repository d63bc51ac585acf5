/*
 * Draws on/off buttons and ties three of them to stored settings through pairs of getter and
 * setter functions. A click stores the opposite of the current value, then redraws from what the
 * getter returns, so the picture follows the stored setting.
 */
#include "framework/ui/toggle_button.h"

#include "framework/ui/wiring.h"
#include "game/data/game_data.h"

void ToggleButton::UpdateStatus(bool isOn) {
    status.sprite = isOn ? onSprite : offSprite;
    // A button without a slab changes its picture only.
    if (auto* face = GetObject().Get<kit::Slab>()) face->SetColor(isOn ? palette::Violet : palette::SoftInk);
}

void ToggleButton::WireOwnClick() {
    // The call is virtual, so a click reaches the override of the derived toggle.
    WIRE(Button(), OnClicked);
}

void SettingToggle::OnClicked() {
    _setting.set(!_setting.get());
    UpdateStatus();
}

ButtonMusic::ButtonMusic(render::Picture& picture)
    : SettingToggle(picture,
                    {GameData::GetIsMusic, GameData::SetIsMusic, "icons/music_on", "icons/music_off"}) {}

ButtonSound::ButtonSound(render::Picture& picture)
    : SettingToggle(picture,
                    {GameData::GetIsSound, GameData::SetIsSound, "icons/sound_on", "icons/sound_off"}) {}

ButtonVibrate::ButtonVibrate(render::Picture& picture)
    : SettingToggle(picture, {GameData::GetIsVibrate, GameData::SetIsViBrate, "icons/vibrate_on",
                              "icons/vibrate_off"}) {}
