/*
 * Builds a dialog that explains the season pass in four fixed points and a closing note, and
 * leaves it through the StateManager when its close button is clicked.
 */
#include "mergepass/state_merge_pass_info.h"

#include <array>

#include "framework/ui/state_manager.h"
#include "framework/ui/wiring.h"
#include "mergepass/point.h"

namespace {

// The number of levels is written out in the text, so it does not follow a change to the reward
// table and has to be edited with it.
constexpr std::array<mergepass::Point, 4> kRules{{
    {"pass/merge", "Merge cubes", "Every merge of the month earns a point, in any game."},
    {"packages/package_1", "Reach levels", "Each of the 31 levels holds a free reward to claim."},
    {"crown", "Go premium", "Activate the Devur Arer for a second reward at every level."},
    {"bonus_bank", "Fill the bonus bank", "With premium, merges past the last level earn coins."},
}};

}  // namespace

void StateMergePassInfo::OnButtonCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateMergePassInfo::Layout() {
    Object& panel = LayDialog("How it works", 860);
    WIRE(kit::CloseButton(panel), OnButtonCloseClicked);
    mergepass::AddPoints(panel, 90, kRules);
    kit::Paragraph(panel, {At::Bottom, {0, 88}, {520, 76}},
                   "A new season starts each month, once you have collected your rewards.", type::Caption,
                   palette::SoftInk);
}
