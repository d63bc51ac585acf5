#pragma once

#include <concepts>
#include <string_view>

#include "theme/kit.h"

/// A button that shows a setting by one of two pictures.
class ToggleButton : public Component {
public:
    virtual void UpdateStatus(bool isOn);
    /// Flips the setting and shows it.
    virtual void OnClicked() {}
    /// Shows the stored setting.
    virtual void UpdateStatus() {}

    /// For a screen that wires the click to a handler of its own.
    ui::Button& Button() const { return *GetObject().Get<ui::Button>(); }
    /// Lets a click go straight to OnClicked instead.
    void WireOwnClick();

protected:
    ToggleButton(render::Picture& picture, std::string_view on, std::string_view off)
        : status(picture), onSprite(on), offSprite(off) {}

private:
    render::Picture& status;
    render::Sprite onSprite;
    render::Sprite offSprite;
};

/// A toggle of one of the player's stored settings.
class SettingToggle : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;
    void OnClicked() override;
    void UpdateStatus() override { UpdateStatus(_setting.get()); }

protected:
    struct Setting {
        bool (*get)();
        void (*set)(bool);
        std::string_view onArt;
        std::string_view offArt;
    };

    SettingToggle(render::Picture& picture, Setting setting)
        : ToggleButton(picture, setting.onArt, setting.offArt), _setting(setting) {}

private:
    void OnEnabled() override { UpdateStatus(); }

    Setting _setting;
};

class ButtonMusic final : public SettingToggle {
public:
    explicit ButtonMusic(render::Picture& picture);
};

class ButtonSound final : public SettingToggle {
public:
    explicit ButtonSound(render::Picture& picture);
};

class ButtonVibrate final : public SettingToggle {
public:
    explicit ButtonVibrate(render::Picture& picture);
};

/// A chunky button with one of the three toggles on it. Wire its Button(), or call WireOwnClick().
template <std::derived_from<ToggleButton> Toggle>
Toggle& AddToggle(Object& parent, kit::Spot spot) {
    Object& button = kit::IconButton(parent, spot, {}, palette::Violet).GetObject();
    return button.Add<Toggle>(*button.FindAllBelow<render::Picture>().front());
}
