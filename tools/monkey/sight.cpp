/*
 * Answers questions about the pop-ups, the game and the controls on show. ReachableControls makes
 * one survey for each canvas, and a survey does its whole walk in its constructor, adding paths to
 * a list that all surveys share. A canvas with a touch area as large as the display ends the
 * search. The pop-up functions and RunningGame ask a manager only after checking that its instance
 * exists.
 */
#include "monkey/sight.h"

#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/format.h>

#include "drive/controls.h"
#include "drive/paths.h"
#include "engine/core/display.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/game_state.h"
#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "services/store/purchase_button.h"

namespace monkey {
namespace {

/// One walk over a canvas, which counts namesakes as the driver's paths do.
class CanvasSurvey {
public:
    CanvasSurvey(const Object& screen, std::vector<std::string>& controls)
        : _screen(screen), _controls(controls) {
        Visit(screen);
    }

    bool TakesEveryTouch() const { return _takesEveryTouch; }

private:
    void Visit(const Object& object) {
        // The screen's name already begins each path, so the screen gets no path of its own. An
        // object without a path is still inspected if it is as tall as the display, for it may
        // take every touch.
        const bool hasPath = !object.Name().empty() && &object != &_screen;
        if (hasPath || object.WorldRect().Size().y >= Display::Bounds().Size().y) Inspect(object, hasPath);
        for (const auto& child : object.Children()) {
            // An inactive child is left out with all below it, and uses up no number.
            if (child->IsActive()) Visit(*child);
        }
    }

    void Inspect(const Object& object, bool hasPath) {
        // Counted before the checks below, so an object that cannot be touched uses up a number
        // too: if the first of two objects named Buy is disabled, the second is still Buy[1].
        const int namesakes = hasPath ? _seen[object.Name()]++ : 0;
        const auto* area = object.Get<ui::TouchArea>();
        if (!area || !drive::IsInteractable(*area)) return;
        if (glm::all(glm::greaterThanEqual(object.WorldRect().Size(), Display::Bounds().Size()))) {
            _takesEveryTouch = true;
        }
        if (hasPath) _controls.push_back(fmt::format("{}/{}[{}]", _screen.Name(), object.Name(), namesakes));
    }

    const Object& _screen;
    std::vector<std::string>& _controls;
    std::map<std::string_view, int> _seen;
    bool _takesEveryTouch = false;
};

}  // namespace

const StateManager* Screens() {
    return StateManager::IsInstanceValid() ? &StateManager::I() : nullptr;
}

GameState* TopPopup() {
    return Screens() && !Screens()->ShowingPopups().empty() ? Screens()->Front() : nullptr;
}

bool IsOpen(const GameState& popup) {
    return Screens() && std::ranges::count(Screens()->ShowingPopups(), &popup) > 0;
}

std::string DescribeStack() {
    if (!TopPopup()) return "no pop-up";
    return fmt::to_string(
        fmt::join(Screens()->ShowingPopups() | std::views::transform(&GameState::Name), " > "));
}

const GameManager* RunningGame() {
    const GameManager* game = GameManager::IsInstanceValid() ? &GameManager::I() : nullptr;
    return game && game->IsStarted && !game->IsFinish ? game : nullptr;
}

Vec3 PlaceOf(const Component& component) {
    return component.GetObject().WorldPosition();
}

std::vector<std::string> ReachableControls() {
    std::vector<std::string> controls;
    for (const ui::Canvas* canvas : ui::Canvas::Showing() | std::views::reverse) {
        // By now the covering canvas has added its own controls; only the canvases beneath it are
        // left out.
        if (CanvasSurvey(canvas->GetObject(), controls).TakesEveryTouch()) break;
    }
    return controls;
}

bool IsOffer(const std::string& path) {
    // The path must lead to an object that is shown now, as the result is used unchecked.
    return drive::FindShown(path)->Get<PurchaseButton>() != nullptr;
}

}  // namespace monkey
