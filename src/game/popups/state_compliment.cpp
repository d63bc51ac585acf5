/*
 * Runs the praise for a new highest cube and the notice that the dealing range has moved. Both
 * ways out of the praise pay coins, close it and call DirectTo, which opens the notice only if the
 * range did change. The cubes are switched on at entry and off at exit, each through its holder.
 * Continuing from the notice closes it and then calls the game manager's Terminate.
 */
#include "game/popups/state_compliment.h"

#include "ads/ad_placements.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/block_ui_3d.h"
#include "game/constant.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"

namespace {

void ShowCube(BlockUI3D& cube, int index) {
    cube.Holder().SetActive(true);
    cube.UpdateBlockUI(Block::TextOf(index), Block::ColorOf(index));
}

void HideCube(const BlockUI3D& cube) {
    cube.Holder().SetActive(false);
}

}  // namespace

void StateCompliment::OnEnter(bool isAnim) {
    // Index has to be set before the pop-up is loaded; the cube and the text both read it.
    ShowCube(*BlockUI3D, *Index);
    ComplimentText->SetText("You made " + Block::TextOf(*Index) +
                            "!\nWill you challenge yourself to get\nto a higher number?");
    GameState::OnEnter(isAnim);
}

void StateCompliment::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    // Gives touch back to the board on whichever way the pop-up is left.
    GameManager::I().DisableTouch = false;
    HideCube(*BlockUI3D);
}

void StateCompliment::DirectTo() {
    // The call does more than ask: it is what moves the range, so it should run once for each
    // pop-up closed.
    if (BlockIndexController::I().OnHighestIndexChange()) StateManager::I().LoadPopup("Terminate", true);
}

void StateCompliment::OnNoThanksClicked() {
    const auto leave = [] {
        StateManager::I().ExitPopUp();
        // Comes after ExitPopUp, so that the exit is meant for the praise and not for the notice
        // this may open.
        DirectTo();
        Hud().IncreaseGem(Constant::COMPLIMENT_COIN);
    };
    AfterInterstitial(StateManager::I().CanShowInterGeneral(), "complimentNothanks",
                      WhileInFront(*this, leave), true);
}

void StateCompliment::OnMutipleClicked() {
    const auto leave = [] {
        Hud().IncreaseGem(kVideoCoins);
        StateManager::I().ExitPopUp();
        DirectTo();
    };
    WatchVideo("complimentMultiple", WhileInFront(*this, leave));
}

void StateTerminate::OnEnter(bool isAnim) {
    const BlockIndexController& range = BlockIndexController::I();
    // Reads the limits as they stand after the move. A bottom limit of 3 shows index 2, the one
    // just below the range; the right cube takes the index just below the top limit.
    ShowCube(*GrayBlock, range.BotLimit - 1);
    ShowCube(*RedBlock, range.TopLimit - 1);
    GameState::OnEnter(isAnim);
}

void StateTerminate::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    HideCube(*GrayBlock);
    HideCube(*RedBlock);
}

void StateTerminate::OnContinueClick() {
    StateManager::I().ExitPopUp();
    GameManager::I().Terminate();
}
