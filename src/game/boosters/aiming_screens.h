#pragma once

#include "engine/core/per_run.h"
#include "engine/tween/tween.h"
#include "framework/ui/game_state.h"

class Block;

/// A booster's pop-up: two panels that slide in over the display and leave the well in view.
class AimingScreen : public GameState {
public:
    void OnEnter(bool isAnim) override;

protected:
    /// Lays out both panels, with a picture and a heading in the upper. Returns the area that takes the
    /// touches between them.
    ui::TouchArea& LayPanels(std::string_view art, std::string_view heading);

    /// Lets time run at once, so that the removal plays while the pop-up fades.
    static void CloseAndRun();

    Object* Top = nullptr;
    Object* Bot = nullptr;
};

/// The hammer: destroys the cube under the finger when that is lifted.
class StateBoosterHammer final : public AimingScreen {
private:
    void Layout() override;

    void OnCloseClicked();
    void OnPointerDown();
    void OnPointerMove();
    void OnPointerUp();

    static Block* GetBlockByRay();
    void MoveOutlineTo(Block* block);

    Handle<Block> CurrentHighlightBlock;
};

/// The colour hammer: removes every cube of one number, once confirmed.
class StateBoosterHammerColor final : public AimingScreen {
public:
    /// The index to remove, set by whoever opens the pop-up.
    static inline PerRun<int> TerminatedIndex;

    /// Opens the pop-up for the lowest cube of the board. When that is no target, it only refreshes the
    /// in-game button and says false.
    static bool OpenForLowest();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    void Layout() override;

    void OnCloseClicked();
    void OnActionClick();

    void PlayTutorial();

    Object* Hand = nullptr;
    render::Picture* ImgHand = nullptr;
    tween::Tween handSequence;
    render::Shape* TapEffect = nullptr;
    render::Shape* TapEffect2 = nullptr;
    render::Drawable* BackgroundTerminatedBlock = nullptr;
    render::Label* TextTerminatedBlock = nullptr;
};
