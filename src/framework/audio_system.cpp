/*
 * Plays each sound as a child object of one "sfx" parent, with an sfxCtrl that does the playing.
 * Play looks up the clip, creates the child and records a handle to it, through which pausing and
 * resuming reach the effects.
 */
#include "framework/audio_system.h"

#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "framework/sfx_ctrl.h"
#include "game/data/game_data.h"

namespace AudioSystem {
namespace {

// Holds pointers to the clips, which must therefore outlive the map.
PerRun<std::map<std::string_view, const audio::Clip*>> allMusic;
PerRun<Handle<Object>> sfxGo;
PerRun<std::vector<Handle<Object>>> sfxs;

Object* Play(std::string_view sound, float volume, bool loop) {
    if (!GameData::GetIsSound()) return nullptr;
    // An empty handle means no parent yet, or one that is gone, so the clips and the list are set
    // up afresh.
    if (!*sfxGo) Init();
    const auto found = allMusic->find(sound);
    if (found == allMusic->end()) {
        Log::Warning("[AudioSystem] No sound is named \"{}\"", sound);
        return nullptr;
    }
    Object& effect = (*sfxGo)->AddChild();
    effect.Add<sfxCtrl>(*found->second, volume, loop);
    sfxs->push_back(effect);
    return &effect;
}

void TellEffects(void (sfxCtrl::*command)()) {
    if (!GameData::GetIsSound()) return;
    for (const Handle<Object>& effect : *sfxs) {
        // A handle may outlive its effect, so it is tested first.
        if (effect) (effect->Get<sfxCtrl>()->*command)();
    }
}

}  // namespace

void Init() {
    allMusic->clear();
    for (const audio::Clip& clip : audio::ClipsIn("Sounds")) allMusic->emplace(clip.name, &clip);
    *sfxGo = Object::Create("sfx");
    sfxs->clear();
}

void playEffect(std::string_view sound, float volume) {
    Play(sound, volume, false);
}

Object* playEffectLoop(std::string_view sound, float volume) {
    return Play(sound, volume, true);
}

void PlayOneShotEffect(std::string_view sound) {
    playEffect(sound, 1);
}

void PauseSound() {
    TellEffects(&sfxCtrl::PauseSfx);
}

void ResumeSound() {
    TellEffects(&sfxCtrl::ResumeSfx);
}

std::span<const Handle<Object>> Effects() {
    // A view of the list itself: playing or removing an effect may invalidate it.
    return *sfxs;
}

void RemoveEffect(Object& effect) {
    std::erase(*sfxs, Handle<Object>(effect));
}

}  // namespace AudioSystem
