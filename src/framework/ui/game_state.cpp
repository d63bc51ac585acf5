/*
 * Carries a screen through its life. `Assemble` adds the canvas and group and has the subclass lay
 * out its panel, `Init` then records the panel's anchors and hooks up the purchase buttons, and
 * after that entries and exits alternate. Opening takes both `Reveal`, which switches the canvas
 * on, and `OnEnter`, which sets the panel and flags. The exit fade switches the canvas off later,
 * so a reopening must cancel it.
 */
#include "framework/ui/game_state.h"

#include "engine/core/display.h"
#include "engine/tween/tweens.h"
#include "framework/ui/safe_area.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/wiring.h"
#include "services/store/purchase_button.h"

namespace {

constexpr float kEntryScale = 0.9f;
constexpr float kExitFadeSeconds = 0.1f;

}  // namespace

void GameState::Init() {
    // Needs the panel that `Layout` has set. An entry without animation puts these anchors back.
    _anchorMin = moveablePanel->AnchorMin();
    _anchorMax = moveablePanel->AnchorMax();
    Showed = false;
    IAPButtonList = GetObject().FindAllBelow<PurchaseButton>();
    for (PurchaseButton* button : IAPButtonList) {
        button->Completed.Add(this, [this] {
            // Set before the call below, so that `Sells` already refuses and the buttons go dead.
            // `_iapActive` keeps its value, which lets `SellAgain` restore them.
            _sold = true;
            SetIAPActive(_iapActive);
        });
    }
    SetIAPActive(false);
}

void GameState::OnEnter(bool isAnim) {
    if (isAnim) {
        // An older fade still running would go on lowering the opacity that is set below.
        tween::Kill(*_canvasGroup);
        tween::Kill(*moveablePanel);
        moveablePanel->SetScale(kEntryScale);
        tween::Scale(*moveablePanel, 1, durationIn).OnRealTime();
    } else {
        moveablePanel->SetAnchors(_anchorMin, _anchorMax);
    }
    _canvasGroup->opacity = 1;
    // This alone does not revive the buttons; they follow at the next `SetIAPActive`.
    _sold = false;
    Showed = true;
    OnVisibleChangedEvent(*this, true);
}

void GameState::OnExit(bool /*isAnim*/) {
    _exitFade.Kill();
    _exitFade = tween::Fade(*_canvasGroup, 0, kExitFadeSeconds).OnRealTime().Then([this] {
        _canvas->SetEnabled(false);
    });
    // Cleared at once, while the canvas stays on for the 0.1 seconds of the fade.
    Showed = false;
    OnVisibleChangedEvent(*this, false);
}

void GameState::SetIAPActive(bool active) {
    // Keeps what was asked for, not the outcome, so the buttons can be worked out again when
    // `Sells` changes.
    _iapActive = active;
    for (PurchaseButton* button : IAPButtonList) button->SetEnabled(active && Sells());
}

void GameState::SellAgain() {
    _sold = false;
    SetIAPActive(_iapActive);
}

void GameState::Reveal() {
    _exitFade.Kill();
    _canvasGroup->opacity = 1;
    GetObject().SetActive(true);
    // Off first, so that a screen that was still fading comes to the top of its order.
    _canvas->SetEnabled(false);
    _canvas->SetEnabled(true);
}

bool GameState::IsInFront() const {
    return StateManager::I().Front() == this;
}

Object& GameState::LayDialog(std::string_view title, float height, Color ribbon) {
    REFER(background, kit::Dim(GetObject()));
    return REFER(moveablePanel, kit::Dialog(AddSafeArea(), title, height, ribbon));
}

Object& GameState::LayPage() {
    _canvas->opaque = true;
    REFER(background, kit::Plate(kit::Sky(GetObject()), kit::Fill(), palette::Well.WithAlpha(0), 0));
    background->GetObject().Add<ui::TouchArea>();
    return LayClear();
}

Object& GameState::LayDimmed() {
    REFER(background, kit::Dim(GetObject()));
    return LayClear();
}

Object& GameState::LayClear() {
    return REFER(moveablePanel, kit::Node(AddSafeArea()));
}

void GameState::Assemble(int sortingOrder) {
    _canvas = &GetObject().Add<ui::Canvas>(sortingOrder);
    _canvas->SetEnabled(false);
    _canvasGroup = &GetObject().Add<ui::Group>();
    // Widgets measure their parents as they are made, which is before the canvas first fits itself.
    GetObject().SetSize(Display::Bounds().Size());
    // Comes last, because the frames use the canvas and the size set above.
    Layout();
}

Object& GameState::AddSafeArea() {
    safeArea = &kit::Node(GetObject());
    safeArea->Add<SafeAreaPanel>(*safeArea);
    return *safeArea;
}
