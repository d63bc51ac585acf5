/*
 * Declares the profile pop-up, whose Layout creates the widgets and whose OnEnter fills them
 * through ReloadUI.
 */
#pragma once

#include "framework/ui/game_state.h"
#include "online/firebase_server.h"

/// The player's profile: who they are on the boards, and where they stand.
class StateUserDetail final : public GameState {
public:
    void OnEnter(bool isAnim) override;

private:
    void Layout() override;

    void ReloadUI();
    void ResetRank();
    // An empty row is valid here and shows as dots; ResetRank relies on that.
    void UpdateCountryRank(const FirebaseServer::OwnRow& data);
    void UpdateGlobalRank(const FirebaseServer::OwnRow& data);

    void OnButtonEditClicked();
    void OnButtonCopyClicked();
    void OnButtonCloseClicked();

    // Null until Layout sets them, and ReloadUI uses them unchecked, so Layout has to run before
    // OnEnter.
    render::Picture* AvatarImage = nullptr;
    render::Picture* FlagRawImage = nullptr;
    render::Label* NameText = nullptr;
    render::Label* BestScoreText = nullptr;
    render::Label* GlobalRankText = nullptr;
    render::Picture* CountryFlagRawImage = nullptr;
    render::Label* CountryRankText = nullptr;
    render::Label* UserIdText = nullptr;
};
