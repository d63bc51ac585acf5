/*
 * Shows toasts from a pool that grows on demand. The manager keeps an inactive template; a message
 * goes to the first item whose Ready flag is set, or to a new copy of the template when all are
 * busy. The item clears Ready, runs its tweens and sets Ready again at the end, which frees it for
 * a later message.
 */
#include "framework/ui/toast.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/ui/sorting_order.h"
#include "framework/ui/wiring.h"
#include "theme/kit.h"

namespace {

constexpr float kRise = 100;
/// Of the rise, the stay and the fade.
constexpr float kStageSeconds = 0.3f;

}  // namespace

void ToastItem::OnCreate() {
    CanvasGroup = &GetObject().Add<ui::Group>();
    OriginPosition = GetObject().AnchoredPosition();
    Object& rim = kit::Plate(GetObject(), kit::Fill(), palette::Lilac, render::Shape::kRound).GetObject();
    REFER(Text, kit::Pill(rim, kit::Fill({3, 3}), {})).style.size = type::Body;
}

void ToastItem::Play(std::string_view text) {
    Ready = false;
    Text->SetText(text);
    Object& object = GetObject();
    object.SetActive(true);
    // The rise is relative, so without this reset a reused item would start 100 higher than the
    // last time.
    object.SetAnchoredPosition(OriginPosition);
    CanvasGroup->opacity = 1;
    tween::Kill(object);
    // Rise, stay and fade take 0.3 s each, so an item is busy for 0.9 s.
    tween::Sequence(object)
        .Next(tween::MoveAnchored(object, {0, kRise}, kStageSeconds).Relative().With(Ease::Linear))
        .Pause(kStageSeconds)
        .Next(tween::Fade(*CanvasGroup, 0, kStageSeconds).With(Ease::Linear))
        .OnRealTime()
        .Then([this] {
            Ready = true;
            GetObject().SetActive(false);
        });
}

void ToastManager::OnCreate() {
    GetObject().Add<ui::Canvas>(order::Toast);
    _template = &kit::Node(GetObject(), {At::Bottom, {0, 220}, {500, 80}});
    _template->SetActive(false);
    _template->Build([](Object& toast) { toast.Add<ToastItem>(); });
}

ToastItem& ToastManager::Get() {
    if (const auto free = std::ranges::find_if(List, &ToastItem::Ready); free != List.end()) return **free;
    return *List.emplace_back(_template->Copy(_template->Parent()).Get<ToastItem>());
}
