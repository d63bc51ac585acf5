/*
 * Drives the leaderboard pop-up. Entering it clears the rows, then loads the country board, either
 * at once or after the name pop-up has closed. A load marks its tab before the answer is there,
 * while _shownBoard still names the board whose rows are on screen, so that a failed load can put
 * the marker back. The counter _load ties each answer to its request, and an answer that is no
 * longer awaited changes nothing.
 */
#include "screens/leaderboard/state_leaderboard.h"

#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "framework/utility/utility.h"
#include "game/constant.h"
#include "game/data/game_data.h"
#include "online/firebase_auth.h"
#include "screens/leaderboard/leaderboard_element.h"
#include "screens/profile/player_pictures.h"
#include "screens/profile/state_name_input.h"

namespace {

constexpr std::string_view kLoadFailed = "LOAD LEADERBOARD FAILED";
constexpr float kSecondsBeforeNameInput = 0.2f;

}  // namespace

void StateLeaderboard::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    ShowNoBoard();
    const FlagController& flags = FlagController::I();
    CountryFlagRawImage->sprite = flags.GetFlag(GameData::CountryCode());
    // GetFlag falls back to defaultFlag for a code it can't read or has no picture for, so
    // comparing sprites also tells whether the code is worth showing.
    CountryNameText->SetText(CountryFlagRawImage->sprite == flags.defaultFlag ? "NA"
                                                                              : GameData::CountryCode());

    const bool offersName = !FirebaseAuth::I().IsAnonymous() && GameData::CanShowInputNamePanel() &&
                            Kestrum::Utility::HasInternet();
    if (!offersName) return LoadDefaultLeaderboard();
    StateManager::I().EnableShield();
    // StateNameInput::OnExit makes its call to post a changed name or portrait before it runs this
    // callback, so the board is requested after that call.
    tween::Delay(this, Clock::Real, kSecondsBeforeNameInput,
                 [this] { StateNameInput::Open(this, [this] { LoadDefaultLeaderboard(); }); });
}

void StateLeaderboard::LoadLeaderboard(int leaderboardIndex) {
    UpdateButtonLeaderboardOnloadComplete(leaderboardIndex);
    RestorePanel::I().Show("LOADING...");
    // Counted before the checks below, so even a load that fails at once makes the answer to an
    // earlier one stale: after loads 1 and 2, the answer to 1 finds _load at 2 and is dropped.
    const int load = ++_load;
    if (!FirebaseAuth::I().IsLoggedIn() || !Kestrum::Utility::HasInternet()) {
        // The rows stay as they are, and so must the tab that says whose they are.
        UpdateButtonLeaderboardOnloadComplete(_shownBoard);
        return RestorePanel::I().Hide(kLoadFailed);
    }

    // After a time-out the player may have moved on, and the overlay may be waiting for something else.
    const auto isAwaited = [this, load] { return load == _load && Showed; };
    const auto success = [this, isAwaited](int board, const FirebaseServer::Rows& top,
                                           const FirebaseServer::OwnRow& own) {
        if (!isAwaited()) return;
        _shownBoard = board;
        UpdateElement(top);
        UpdateMyElement(own);
        // Must follow UpdateElement, which hides the notice whatever the rows are.
        _emptyNotice->SetActive(top.empty());
        RestorePanel::I().InstantHide();
    };
    const auto fail = [this, isAwaited] {
        if (!isAwaited()) return;
        // Sets _shownBoard to kNoBoard, so the next line hides the marker and leaves both tabs
        // open to another try. The early failure above keeps the old rows and their tab instead.
        ShowNoBoard();
        UpdateButtonLeaderboardOnloadComplete(_shownBoard);
        RestorePanel::I().Hide(kLoadFailed);
    };
    FirebaseServer::I().GetLeaderboardData(leaderboardIndex, success, fail);
}

void StateLeaderboard::UpdateButtonLeaderboardOnloadComplete(int index) {
    CountryButton->SetInteractable(index != Constant::LeaderboardTypeCountry);
    GlobalButton->SetInteractable(index != Constant::LeaderboardTypeGlobal);
    // kNoBoard falls to CountryButton here, which does no harm because the marker is then hidden.
    const ui::Button* shown = index == Constant::LeaderboardTypeGlobal ? GlobalButton : CountryButton;
    _tabMarker->SetAnchoredPosition(shown->GetObject().AnchoredPosition());
    _tabMarker->SetActive(index != kNoBoard);
}

void StateLeaderboard::UpdateElement(const FirebaseServer::Rows& dataList) {
    // The rows are a fixed pool made in Layout, and data beyond its size gets no row. With 3
    // entries, rows 0 to 2 are shown, the others are hidden, and the list becomes 3 * 112 = 336
    // long.
    for (std::size_t i = 0; i < TopUsers.size(); ++i) {
        TopUsers[i]->GetObject().SetActive(i < dataList.size());
        if (i < dataList.size()) TopUsers[i]->UpdateDisplay(dataList[i]);
    }
    // Cleared rows alone don't mean an empty board: only a load that succeeds with no entries
    // turns the notice on again.
    _emptyNotice->SetActive(false);
    _list->SetLength(kRowPitch * static_cast<float>(dataList.size()));
    _list->ScrollTo(0);
}

void StateLeaderboard::UpdateMyElement(const FirebaseServer::OwnRow& data) {
    if (!data) return ResetMyElement();
    MyElement->UpdateDisplay(*data);
}

void StateLeaderboard::ResetMyElement() {
    MyElement->ResetView();
}

void StateLeaderboard::ShowNoBoard() {
    UpdateElement({});
    ResetMyElement();
    _shownBoard = kNoBoard;
}

void StateLeaderboard::OnCountryClicked() {
    LoadLeaderboard(Constant::LeaderboardTypeCountry);
}

void StateLeaderboard::OnGlobalClicked() {
    LoadLeaderboard(Constant::LeaderboardTypeGlobal);
}

void StateLeaderboard::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}
