#pragma once

#include <functional>
#include <string>

#include "theme/kit.h"

class GameState;

// What screens use to offer ads. A `reason` is the placement, as analytics know it.

/// A blue button with the video sign, interactable only while a rewarded video is available.
ui::Button& AddVideoButton(Object& parent, kit::Spot spot, std::string_view text);

/// Makes any button interactable only while a rewarded video is available.
ui::Button& NeedsVideo(ui::Button& button);

/// Shows a rewarded video, and runs `reward` if the player earns it.
void WatchVideo(std::string reason, std::function<void()> reward);

/// Runs `action` after an interstitial, whatever becomes of that; at once when none is `wanted`.
void AfterInterstitial(bool wanted, std::string reason, std::function<void()> action, bool force = false);

/// Whether the general cool-down is over, for a player who has come as far as the rating pop-up.
bool MayInterruptPlayer();

/// Wraps what an ad leads to, when that opens or closes pop-ups. An answer can be late: if the player has
/// moved on from the screen by then, the action is dropped.
std::function<void()> WhileInFront(const GameState& screen, std::function<void()> action);
