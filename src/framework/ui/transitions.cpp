/*
 * Moves, scales and fades pieces of UI in and out with tweens on real time. Slides work on the
 * anchors: the hidden place is the shown place shifted by one parent, and Show, Hide and the
 * smaller moves all go through Slide. Scaling and fading switch the object on before they start
 * and off only when the hiding tween has ended.
 */
#include "framework/ui/transitions.h"

#include "engine/core/object.h"
#include "engine/render/visual.h"
#include "engine/tween/tweens.h"

namespace ExtensionMethods {
namespace {

constexpr float kScaleSeconds = 2.f / 15;
constexpr float kFadeSeconds = 0.4f;

/// The length of a slide, in parents.
constexpr float offset = 1;

// The vertical axis points up: Top with 1 gives {0, 1}, and Bottom gives {0, -1}.
Vec2 Shift(eDirection direction, float distance = offset) {
    switch (direction) {
        case eDirection::Left: return {-distance, 0};
        case eDirection::Right: return {distance, 0};
        case eDirection::Top: return {0, distance};
        case eDirection::Bottom: return {0, -distance};
    }
    return {0, 0};
}

/// Returns the tween that moves last in a frame, so that its callback finds both anchors in place.
tween::Tween Slide(Object& rect, Vec2 min, Vec2 max, float duration, Ease ease,
                   const tween::Curve& curve = {}, float delay = 0) {
    const auto timed = [&](tween::Tween move) {
        return move.With(ease).With(curve).After(delay).OnRealTime();
    };
    // Both anchors get the same timing, so the rect keeps its size on the way. The callback
    // belongs on the second tween only, or it would run twice.
    timed(tween::AnchorMin(rect, min, duration));
    return timed(tween::AnchorMax(rect, max, duration));
}

}  // namespace

void SetColorWithOutAlpha(render::Drawable& target, Color color) {
    // The alpha of the given colour is ignored, so a recolouring leaves a fade where it is.
    target.SetColor(color.WithAlpha(target.GetColor().a));
}

void SetAlpha(render::Drawable& target, float alpha) {
    target.SetAlpha(alpha);
}

void Show(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, tween::Callback callback,
          const tween::Curve& curve, Ease ease, float duration, float delay) {
    rect.SetActive(true);
    rect.SetScale(1);
    // Ends older tweens and sets the starting place, so it must come before Slide. With anchors
    // {0, 0} to {1, 1} and Left, the slide starts at {-1, 0} to {0, 1}.
    HideNoAnim(rect, direction, posMin, posMax);
    Slide(rect, posMin, posMax, duration, ease, curve, delay).Then(std::move(callback));
}

void Hide(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, tween::Callback callback, Ease ease,
          const tween::Curve& curve, float delay, float duration) {
    tween::Kill(rect);
    // The slide starts from the shown place even if an ended tween left the object halfway.
    rect.SetAnchors(posMin, posMax);
    const Vec2 shift = Shift(direction);
    Slide(rect, posMin + shift, posMax + shift, duration, ease, curve, delay).Then(std::move(callback));
}

void HideNoAnim(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax) {
    tween::Kill(rect);
    rect.SetAnchors(posMin + Shift(direction), posMax + Shift(direction));
}

void MoveAlitte(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, float duration, Ease ease,
                float off, const tween::Curve& curve) {
    Slide(rect, posMin + Shift(direction, off), posMax + Shift(direction, off), duration, ease, curve);
}

void GoBack(Object& rect, Vec2 posMin, Vec2 posMax, float duration, Ease ease) {
    Slide(rect, posMin, posMax, duration, ease);
}

void UpdateAnchorPosY(Object& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void ShowByScale(Object& rect, float delay) {
    rect.SetActive(true);
    // Grows from whatever scale the object has now: from 0 after HideByScale, and with nothing to
    // see if it is already at 1.
    tween::Scale(rect, 1, kScaleSeconds).After(delay).OnRealTime();
}

void HideByScale(Object& rect, float delay) {
    tween::Scale(rect, 0, kScaleSeconds).After(delay).OnRealTime().Then([&rect] { rect.SetActive(false); });
}

void ShowByFade(render::Drawable& target, float delay) {
    target.GetObject().SetActive(true);
    // The fade begins at zero whatever the alpha was, so the target is invisible during the delay
    // as well.
    target.SetAlpha(0);
    tween::Fade(target, 1, kFadeSeconds).After(delay).OnRealTime();
}

void HideByFade(render::Drawable& target, float delay) {
    target.SetAlpha(1);
    tween::Fade(target, 0, kFadeSeconds).After(delay).OnRealTime().Then([&target] {
        target.GetObject().SetActive(false);
    });
}

}  // namespace ExtensionMethods
