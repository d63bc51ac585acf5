#pragma once

#include "engine/core/component.h"

namespace ui {
class Button;
}

/// Answers a press of the interactable button on its object with a click, a haptic and a slight shrink.
class GButton final : public Component {
public:
    /// What shrinks: the button's own object, unless another is set.
    Object* graphic = nullptr;
    bool isScaleable1 = true;
    bool canVibrate = true;
    bool canPlaySoundActive = true;

private:
    void OnStart() override;

    void OnPointerDown();
    void OnPointerUp();
    void ScaleTo(float scale);

    ui::Button* _button = nullptr;
    bool _shrunk = false;
};

/// Switches a shadow off while the interactable button on its object is held down.
class GButtonRealShadowHelper final : public Component {
public:
    explicit GButtonRealShadowHelper(Component& dropShadow) : shadow(dropShadow) {}

private:
    void OnStart() override;

    Component& shadow;
    ui::Button* _button = nullptr;
};

/// Answers every press of its object, which need not be a button, with a tap and a haptic.
class ButtonTapSound final : public Component {
public:
    bool playSoundByDefault = true;
    bool vibrateByDefault = true;

    void OnPointerDown();

private:
    void OnCreate() override;
};
