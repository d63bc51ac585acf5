#pragma once

#include <string_view>
#include <vector>

#include "framework/singleton.h"

namespace render {
class Label;
}
namespace ui {
class Group;
}

/// One toast: a short text that rises, stays a moment and fades.
class ToastItem final : public Component {
public:
    /// Free for a new text.
    bool Ready = true;

    void Play(std::string_view text);

private:
    void OnCreate() override;

    render::Label* Text = nullptr;
    ui::Group* CanvasGroup = nullptr;
    Vec2 OriginPosition{0};
};

/// Shows toasts above everything. They take no touches.
class ToastManager final : public Kestrum::SingletonMono<ToastManager> {
public:
    void Play(std::string_view message) { Get().Play(message); }
    /// The first free item, or a new one.
    ToastItem& Get();

private:
    void OnCreate() override;

    Object* _template = nullptr;
    std::vector<ToastItem*> List;
};
