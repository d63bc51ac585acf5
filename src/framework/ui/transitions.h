#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

class Object;

namespace render {
class Drawable;
}

/// The side from which a panel slides in, or to which it slides out.
enum class eDirection { Left, Right, Top, Bottom };

/// Ways for pieces of UI to come and go. All run on real time, so they play under a pop-up too.
namespace ExtensionMethods {

constexpr float kSlideSeconds = 0.4f;

void SetColorWithOutAlpha(render::Drawable& target, Color color);
void SetAlpha(render::Drawable& target, float alpha);

// A slide moves the anchors by one whole parent. `posMin` and `posMax` are the anchors of the shown place,
// and a curve replaces the ease.

/// Activates the object at full scale, ends its tweens, and slides it in.
void Show(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, tween::Callback callback = {},
          const tween::Curve& curve = {}, Ease ease = Ease::OutCirc, float duration = kSlideSeconds,
          float delay = 0);
/// Ends the object's tweens, and slides it out from the shown place. It stays active.
void Hide(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, tween::Callback callback = {},
          Ease ease = Ease::InCirc, const tween::Curve& curve = {}, float delay = 0,
          float duration = kSlideSeconds);
void HideNoAnim(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax);
/// Slides to `off` of a parent away from the shown place, and back to it.
void MoveAlitte(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, float duration, Ease ease,
                float off, const tween::Curve& curve = {});
void GoBack(Object& rect, Vec2 posMin, Vec2 posMax, float duration, Ease ease);
void UpdateAnchorPosY(Object& rect, float y);

/// Showing activates the object first; hiding deactivates it at the end.
void ShowByScale(Object& rect, float delay = 0);
void HideByScale(Object& rect, float delay = 0);
void ShowByFade(render::Drawable& target, float delay = 0);
void HideByFade(render::Drawable& target, float delay = 0);

}  // namespace ExtensionMethods
