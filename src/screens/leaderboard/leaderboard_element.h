#pragma once

#include "online/firebase_server.h"
#include "theme/kit.h"

/// A row of the leaderboard.
class LeaderboardElement final : public Component {
public:
    static LeaderboardElement& Add(Object& parent, kit::Spot spot, Color color);

    void UpdateDisplay(const FirebaseServer::LeaderboardElementClass& data);
    /// Shows dots in place of the texts.
    void ResetView();

private:
    void Layout(Color color);
    /// The medal and the frame for the first three ranks, the rank's text for any other.
    void ShowHonours(int rank);

    render::Label* Value = nullptr;
    render::Label* Rank = nullptr;
    render::Label* Name = nullptr;
    render::Picture* Flag = nullptr;
    render::Picture* Avatar = nullptr;
    /// The frame around the portrait.
    render::Shape* AvatarMask = nullptr;
    render::Picture* RankIcon = nullptr;
    /// The face behind the value, in the colour of that cube.
    render::Drawable* _cube = nullptr;
};
