#pragma once

/// The sorting orders of the canvases, lowest first. Of two with one order, the later to open lies on top.
namespace order {

/// Behind the 3D world.
constexpr int Sky = -100;
/// The in-game screen. Screens of this order are base states; all others are pop-ups.
constexpr int Game = 0;
constexpr int Home = 100;
/// Pause, start-with, the boosters and their shops, rewards, rating, continue and game over.
constexpr int Play = 200;
/// The offers, MergePass, StateSetting, SuggestLogin, UserDetail and Trophy.
constexpr int Menu = 300;
/// DailyChallenge, MergePassInfo, MergePassActivate and DeleteAccountConfirm.
constexpr int Detail = 400;
/// DailyChallengeInfo, DailyConfirm, Shop, PiggyBank and Leaderboard.
constexpr int Front = 500;
constexpr int NameInput = 600;
constexpr int Shield = 1000;
constexpr int Overlay = 1100;
constexpr int Toast = 1200;
constexpr int Debug = 1300;

}  // namespace order
