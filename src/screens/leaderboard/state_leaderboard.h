#pragma once

#include "framework/ui/game_state.h"
#include "online/firebase_server.h"

class LeaderboardElement;

/// The best players of the player's country and of the world, with the player's own row.
class StateLeaderboard final : public GameState {
public:
    void OnEnter(bool isAnim) override;

    /// Takes one of Constant::LeaderboardType...
    void LoadLeaderboard(int leaderboardIndex);
    void LoadDefaultLeaderboard() { OnCountryClicked(); }

private:
    static constexpr float kRowPitch = 112;
    static constexpr int kNoBoard = -1;

    void Layout() override;
    void LayTabs(Object& page);

    /// Marks the tab of that board, or none for kNoBoard, and lets the others be pressed.
    void UpdateButtonLeaderboardOnloadComplete(int index);
    /// Shows these rows, and hides the rest.
    void UpdateElement(const FirebaseServer::Rows& dataList);
    void UpdateMyElement(const FirebaseServer::OwnRow& data);
    void ResetMyElement();
    /// Empties the rows and the own row, so that no board is shown.
    void ShowNoBoard();

    void OnCountryClicked();
    void OnGlobalClicked();
    void OnCloseClicked();

    LeaderboardElement* MyElement = nullptr;
    std::vector<LeaderboardElement*> TopUsers;
    render::Picture* CountryFlagRawImage = nullptr;
    render::Label* CountryNameText = nullptr;
    ui::Button* CountryButton = nullptr;
    ui::Button* GlobalButton = nullptr;
    /// Lies under the tab that is shown.
    Object* _tabMarker = nullptr;
    ui::ScrollView* _list = nullptr;
    Object* _emptyNotice = nullptr;
    /// Counts the loads, so that an answer to an earlier one is known as such.
    int _load = 0;
    /// Whose rows are shown, if anyone's.
    int _shownBoard = kNoBoard;
};
