#pragma once

#include <span>
#include <string_view>

#include "engine/core/handle.h"

class Object;

/// The game's sound effects, by the names of their clips. Nothing plays while the player has sound off.
namespace AudioSystem {

/// Registers the clips and makes the parent of the effects. The first effect of a scene does it if need be.
void Init();

/// An unknown name plays nothing, with a warning.
void playEffect(std::string_view sound, float volume);
/// Plays until the returned object is destroyed. Null when nothing plays.
Object* playEffectLoop(std::string_view sound, float volume);
void PlayOneShotEffect(std::string_view sound);

void PauseSound();
void ResumeSound();

/// The effect objects that have not been removed yet.
std::span<const Handle<Object>> Effects();
void RemoveEffect(Object& effect);

}  // namespace AudioSystem
