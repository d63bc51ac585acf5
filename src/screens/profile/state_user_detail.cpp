/*
 * Fills the profile pop-up from local game data and asks the server for two ranks. ReloadUI does
 * the work on entry and is also the callback given to the name dialog. The rank labels go through
 * the same two update methods each time, first with no row and then with the server's answer.
 */
#include "screens/profile/state_user_detail.h"

#include <fmt/format.h>

#include "framework/extension_methods.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/toast.h"
#include "game/constant.h"
#include "game/data/game_data.h"
#include "online/firebase_auth.h"
#include "screens/profile/player_pictures.h"
#include "screens/profile/state_name_input.h"

namespace {

constexpr int kWholeScoreDigits = 10;

// No row gives the dots that stand for an unknown rank, and a row with rank 12 gives "#12".
std::string RankText(const FirebaseServer::OwnRow& data) {
    return data ? fmt::format("#{0}", data->Rank) : "...";
}

std::string UserId() {
    return FirebaseAuth::I().GetUserId().value_or("");
}

}  // namespace

void StateUserDetail::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    ReloadUI();
}

void StateUserDetail::ReloadUI() {
    // Runs before the requests below: done after them, it could wipe out an answer that had
    // already arrived, and left out, the old ranks would stay until the new ones came.
    ResetRank();
    AvatarImage->sprite = AvatarController::I().Get(GameData::Avatar());
    FlagRawImage->sprite = CountryFlagRawImage->sprite = FlagController::I().GetFlag(GameData::CountryCode());
    NameText->SetText(GameData::DisplayNameSafe());
    BestScoreText->SetText(
        ExtensionMethods::ConvertToSmallText(GameData::GetHighestScore(), kWholeScoreDigits));
    UserIdText->SetText(UserId());
    FirebaseServer::I().GetMyRank(Constant::LeaderboardTypeCountry,
                                  std::bind_front(&StateUserDetail::UpdateCountryRank, this));
    FirebaseServer::I().GetMyRank(Constant::LeaderboardTypeGlobal,
                                  std::bind_front(&StateUserDetail::UpdateGlobalRank, this));
}

void StateUserDetail::ResetRank() {
    UpdateCountryRank(std::nullopt);
    UpdateGlobalRank(std::nullopt);
}

void StateUserDetail::UpdateCountryRank(const FirebaseServer::OwnRow& data) {
    CountryRankText->SetText(RankText(data));
}

void StateUserDetail::UpdateGlobalRank(const FirebaseServer::OwnRow& data) {
    GlobalRankText->SetText(RankText(data));
}

void StateUserDetail::OnButtonEditClicked() {
    StateNameInput::Open(this, [this] { ReloadUI(); });
}

void StateUserDetail::OnButtonCopyClicked() {
    // Takes the id from the same helper as the label, so the copied text does not depend on how
    // the label shows it.
    ExtensionMethods::CopyToClipboard(UserId());
    ToastManager::I().Play("Copied to the clipboard");
}

void StateUserDetail::OnButtonCloseClicked() {
    StateManager::I().ExitPopUp();
}
