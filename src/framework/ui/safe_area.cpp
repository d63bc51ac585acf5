/*
 * Fits the interface to displays with cut-outs, by comparing the safe area with the full bounds
 * once at the start.
 */
#include "framework/ui/safe_area.h"

#include "engine/core/display.h"
#include "engine/core/object.h"

void SafeAreaPanel::OnStart() {
    const Box canvas = Display::Bounds();
    const Box safe = Display::SafeArea();
    if (safe.Size() == canvas.Size()) return;
    // Turns the safe area into fractions of the canvas: if it spans 0 to 900 of a height of 1000,
    // the vertical anchors become 0 and 0.9.
    m_panel.SetAnchors((safe.min - canvas.min) / canvas.Size(), (safe.max - canvas.min) / canvas.Size());
}

void UIShifter::OnStart() {
    constexpr float kPlainShift = 20;
    constexpr float kCutOutShift = 100;
    const bool hasCutOut = Display::SafeArea().Size().y != Display::Bounds().Size().y;
    const Vec2 shift{0, hasCutOut ? kCutOutShift : kPlainShift};
    for (Object* object : uiNeedShift) object->SetAnchoredPosition(object->AnchoredPosition() - shift);
}
