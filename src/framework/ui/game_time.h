#pragma once

/// Game time runs exactly while nothing lies over the game: no pop-up, no busy overlay and no advertisement.
/// Behind the store and the sign-in, the game is held and stands still anyway.
namespace GameTime {

bool IsCovered();
/// Lets game time run again, unless something still covers the game.
void ResumeIfUncovered();

}  // namespace GameTime
