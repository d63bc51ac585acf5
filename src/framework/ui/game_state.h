#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "theme/kit.h"

class PurchaseButton;

/// The base of every screen and pop-up. A screen overrides Layout, in a file of its own, and is put into the
/// scene by AddScreen:
///
///     void StatePause::Layout() {
///         Object& panel = LayDialog("Paused", 640);
///         WIRE(kit::CloseButton(panel), OnResumeClicked);
///         REFER(Score, kit::Text(panel, {At::Top, {0, -140}, {400, 80}}, "0"));
///     }
class GameState : public Component {
public:
    /// How long the entry takes, and how long the manager keeps its shield up after opening and closing.
    float durationIn = 0.4f;
    float durationOut = 0.4f;
    /// Set by the base entry, cleared by the base exit.
    bool Showed = false;
    Event<GameState&, bool> OnVisibleChangedEvent;

    /// Once, from the manager's start step.
    virtual void Init();
    /// The manager has switched the canvas on. With animation, the panel grows into place.
    virtual void OnEnter(bool isAnim);
    /// Fades the screen out, whatever `isAnim` says, and then switches its canvas off.
    virtual void OnExit(bool isAnim);
    virtual void OnKeyBack() {}

    /// Lets the screen's purchase buttons start purchases, or not. They stay dead while it sells nothing.
    void SetIAPActive(bool active);
    /// Whether the screen may sell now. It sells nothing from the moment one of its purchases completes until
    /// it has closed, so that a second tap cannot pay again for what the first has bought.
    virtual bool Sells() const { return !_sold; }
    /// Switches the canvas on, and calls off an exit fade that would switch it off again.
    void Reveal();

    /// The top pop-up, or the base state while no pop-up is open.
    bool IsInFront() const;

    ui::Canvas& Canvas() const { return *_canvas; }
    const std::string& Name() const { return GetObject().Name(); }

protected:
    /// Builds the screen's objects, beginning with one of the frames below. It runs while the scene is being
    /// built, so it must not ask for a manager; do that in Init or a later step.
    virtual void Layout() = 0;

    // Each frame sets `safeArea` and `moveablePanel`, and returns the latter.

    /// A paper panel with a title over the dimmed game.
    Object& LayDialog(std::string_view title, float height, Color ribbon = palette::Violet);
    /// A page on the night sky that hides all below it. Its `background` is a clear sheet to tint the sky.
    Object& LayPage();
    /// An empty panel of the safe area's size over the dimmed game.
    Object& LayDimmed();
    /// The same over the game as it is, with no `background`: touches beside its controls reach the game.
    Object& LayClear();

    /// Lets a screen that stays open sell again once it has shown what the last purchase brought.
    void SellAgain();

    ui::Group* _canvasGroup = nullptr;
    /// Covers the screen, and takes the touches that miss its controls.
    render::Image* background = nullptr;
    /// The panel's parent: the place for what keeps to the screen's edges, such as a dialog's coin counter.
    Object* safeArea = nullptr;
    Object* moveablePanel = nullptr;

private:
    template <class Screen>
    friend Screen& AddScreen(std::string name, int sortingOrder);

    void Assemble(int sortingOrder);
    Object& AddSafeArea();

    ui::Canvas* _canvas = nullptr;
    Vec2 _anchorMin{0};
    Vec2 _anchorMax{0};
    std::vector<PurchaseButton*> IAPButtonList;
    /// What the screen machine last allowed, and whether a purchase has completed since the entry.
    bool _iapActive = false;
    bool _sold = false;
    tween::Tween _exitFade;
};

/// Puts a closed screen into the scene that is being built, where the StateManager finds it.
template <class Screen>
Screen& AddScreen(std::string name, int sortingOrder) {
    Screen& screen = Object::Create(std::move(name)).Add<Screen>();
    static_cast<GameState&>(screen).Assemble(sortingOrder);
    return screen;
}
