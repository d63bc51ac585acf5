/*
 * Checks what must hold when the game has come to rest, and puts the first breach into words. Each
 * check returns nothing when it is satisfied. BrokenInvariant runs them in the order of a table
 * and stops at the first breach, so later checks can rely on earlier ones: the screens are known
 * to exist after the first. The counts come last, and only when the caller wants them.
 */
#include "monkey/invariants.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/display.h"
#include "engine/ui/group.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/game_state.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "game/piggy/piggy_bank_controller.h"
#include "game/play_area/play_area.h"
#include "game/play_area/well_survey.h"
#include "monkey/sight.h"
#include "services/sheet.h"

namespace monkey {
namespace {

using Broken = std::optional<std::string>;

Broken NothingBlocksTouches() {
    // Must stay the first test of the first check: the lines below and later checks use Screens()
    // without asking again.
    if (!Screens()) return "the game scene has not started";
    if (Sheet::Showing()) return "a sheet stays open";
    if (Screens()->Shield->IsEnabled()) return "the shield stays up";
    const std::string* status = RestorePanel::IsInstanceValid() ? RestorePanel::I().ShownStatus() : nullptr;
    return status ? Broken(fmt::format("the overlay stays on \"{}\"", *status)) : std::nullopt;
}

Broken TimeRunsWithoutPopups() {
    // Exactly 0 under a pop-up and exactly 1 without one; a scale of 0.5 is a breach in both
    // cases.
    if (Time::Scale() == (TopPopup() ? 0 : 1)) return std::nullopt;
    return fmt::format("the time scale is {}", Time::Scale());
}

Broken OnlyOpenPopupsShow() {
    for (const GameState* popup : Screens()->popups) {
        // Looks one way only: a pop-up that is open but not live passes here, and the next check
        // covers it if it is on top.
        if (popup->Canvas().IsLive() && !IsOpen(*popup)) return popup->Name() + " shows, but is not open";
    }
    return std::nullopt;
}

Broken TopPopupCanBeWorked() {
    const GameState* top = TopPopup();
    if (!top) return std::nullopt;
    // An opacity below 1 counts as not visible, so a pop-up still fading in is a breach as well.
    if (!top->Canvas().IsLive() || top->GetObject().Get<ui::Group>()->opacity < 1) {
        return "the top pop-up is not visible";
    }
    // The slash belongs to the prefix, or controls of "ShopOffer" would pass for those of "Shop".
    const auto isOwn = [prefix = top->Name() + '/'](const std::string& path) {
        return path.starts_with(prefix);
    };
    if (std::ranges::none_of(ReachableControls(), isOwn))
        return "no control of the top pop-up can be reached";
    return std::nullopt;
}

/// Time stands still under a pop-up, so the next cube may rightly be on its way for as long as one is open.
Broken OneCubeWaits() {
    if (TopPopup()) return std::nullopt;
    const GameManager* game = RunningGame();
    if (!game) return "no game is running, and nothing leads on";
    if (game->DisableTouch) return "the running game takes no drops";
    if (!game->WaitingBlock() || !game->WaitingBlock()->CanShoot) return "no cube waits";

    // Covers the active cubes directly below the scene, leaving out the waiting one and those that
    // are matching. A count of 0 is a loose second cube, and a count of 2 is one listed twice on
    // the board.
    const auto isStray = [&](const auto& object) {
        const Block* cube = object->IsActive() ? object->template Get<Block>() : nullptr;
        return cube && cube != game->WaitingBlock() && !cube->IsMatching() &&
               std::ranges::count(game->Blocks(), cube) != 1;
    };
    if (std::ranges::any_of(Scenes::Active().Children(), isStray)) {
        return "a second cube waits, or is not on the board exactly once";
    }
    return std::nullopt;
}

Broken CubesAreInTheWell() {
    // Without a manager there are no cubes to place, so the check passes.
    if (!GameManager::IsInstanceValid()) return std::nullopt;
    const GameManager& game = GameManager::I();
    std::vector<Vec3> places;
    for (const Block* cube : game.Blocks()) places.push_back(PlaceOf(*cube));
    for (const Object* obstacle : game.Obstacles()) places.push_back(obstacle->WorldPosition());
    if (game.WaitingBlock()) places.push_back(PlaceOf(*game.WaitingBlock()));

    // Twice the height of the drop point, which leaves room for the waiting cube and for a stack
    // above it.
    constexpr float kHighest = 2 * play_area::kDropPoint.y;
    for (const Vec3 place : places) {
        // Asks whether the place is inside and negates that, so that a place that is not a number
        // is reported too: comparisons with NaN are false.
        const bool inside = std::abs(place.x) < play_area::kHalfWidth && place.y > 0 && place.y < kHighest;
        if (!inside) return fmt::format("a cube is outside the well, at {} {}", place.x, place.y);
    }
    return std::nullopt;
}

Broken NoCubeOverlapsOrStandsInAWall() {
    if (!GameManager::IsInstanceValid()) return std::nullopt;
    const play_area::Findings found = play_area::Survey();
    // Pairs are counted, not cubes: three cubes that all overlap one another make 3.
    if (found.overlaps > 0) return fmt::format("{} pairs of cubes overlap", found.overlaps);
    if (found.inWalls > 0) return fmt::format("{} cubes stand in a wall", found.inWalls);
    return std::nullopt;
}

Broken NoCountIsNegative() {
    const std::pair<const char*, double> counts[] = {
        {"coins", GameData::GetGem()},
        {"hammers", GameData::BoosterHammerQuanlity()},
        {"colour hammers", GameData::BoosterColorQuanlity()},
        {"games", GameData::GetStartGameCount()},
        {"season experience", GameData::MergeCount()},
        {"bonus bank", GameData::BonusBankMergeCount()},
        {"piggy bank", PiggyBankController::GetPiggybankProgress()},
        {"best score", GameData::GetHighestScore()},
        {"score", RunningGame() ? RunningGame()->Score() : 0},
    };
    for (const auto& [name, count] : counts) {
        // Written as a negation so that NaN is a breach as well; zero is allowed.
        if (!(count >= 0)) return fmt::format("{} is {}", name, count);
    }
    return std::nullopt;
}

/// Each may take those before it for granted.
constexpr Broken (*kInvariants[])() = {
    NothingBlocksTouches, TimeRunsWithoutPopups, OnlyOpenPopupsShow,           TopPopupCanBeWorked,
    OneCubeWaits,         CubesAreInTheWell,     NoCubeOverlapsOrStandsInAWall};

}  // namespace

std::optional<std::string> BrokenInvariant(bool checksCounts) {
    for (const auto invariant : kInvariants) {
        // Returns at the first breach, so one cause is not reported again through the checks that
        // build on it.
        if (Broken broken = invariant()) return broken;
    }
    return checksCounts ? NoCountIsNegative() : std::nullopt;
}

}  // namespace monkey
