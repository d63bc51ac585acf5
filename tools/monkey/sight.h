#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

class Component;
class GameManager;
class GameState;
class StateManager;

// What the monkey sees of the running app. Looking changes nothing, or a script would not replay its run.
namespace monkey {

/// Null until the game scene has started.
const StateManager* Screens();
/// Null while no pop-up is open.
GameState* TopPopup();
bool IsOpen(const GameState& popup);
/// The open pop-ups, for a message.
std::string DescribeStack();

/// Null unless a game has been started and has not ended.
const GameManager* RunningGame();
Vec3 PlaceOf(const Component& component);

/// The paths of the interactable controls, from the top canvas down to the first that takes every touch.
std::vector<std::string> ReachableControls();
/// Whether one of them starts a purchase.
bool IsOffer(const std::string& path);

}  // namespace monkey
