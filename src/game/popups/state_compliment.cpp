#include "game/popups/state_compliment.h"

#include "ads/ad_placements.h"
#include "framework/ui/state_manager.h"
#include "game/block_index_controller.h"
#include "game/block_ui_3d.h"
#include "game/data/constant.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"

namespace {

void ShowCube(BlockUI3D& cube, int index) {
    cube.GetObject().Parent()->SetActive(true);
    cube.UpdateBlockUI(CubeText(index), CubeColor(index));
}

void HideCube(const BlockUI3D& cube) {
    cube.GetObject().Parent()->SetActive(false);
}

}  // namespace

void StateCompliment::OnEnter(bool isAnim) {
    ShowCube(*BlockUI3D, *Index);
    ComplimentText->SetText("You made " + CubeText(*Index) + "!\nWill you challenge yourself to get\nto a higher number?");
    GameState::OnEnter(isAnim);
}

void StateCompliment::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    GameManager::I().SetDisableTouch(false);
    HideCube(*BlockUI3D);
}

void StateCompliment::DirectTo() {
    if (BlockIndexController::I().OnHighestIndexChange()) StateManager::I().LoadPopup("Terminate", true);
}

void StateCompliment::OnNoThanksClicked() {
    const auto leave = [] {
        StateManager::I().ExitPopUp();
        DirectTo();
        StateManager::I().StateGame->IncreaseGem(Constant::COMPLIMENT_COIN);
    };
    AfterInterstitial(StateManager::I().CanShowInterGeneral(), "complimentNothanks", WhileInFront(*this, leave), true);
}

void StateCompliment::OnMutipleClicked() {
    const auto leave = [] {
        StateManager::I().StateGame->IncreaseGem(kVideoCoins);
        StateManager::I().ExitPopUp();
        DirectTo();
    };
    WatchVideo("complimentMultiple", WhileInFront(*this, leave));
}

void StateTerminate::OnEnter(bool isAnim) {
    const BlockIndexController& range = BlockIndexController::I();
    ShowCube(*GrayBlock, range.BotLimit() - 1);
    ShowCube(*RedBlock, range.TopLimit() - 1);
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
