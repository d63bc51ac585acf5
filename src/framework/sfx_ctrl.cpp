/*
 * Plays its clip through an audio source that is added at the start, and counts game time to know
 * when a one-shot effect is over.
 */
#include "framework/sfx_ctrl.h"

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "framework/audio_system.h"

sfxCtrl::sfxCtrl(const audio::Clip& clip, float loudness, bool loops)
    : sfx(clip), totalTime(2 * clip.seconds), volume(loudness), loop(loops) {}

void sfxCtrl::OnStart() {
    AS = &GetObject().Add<audio::Source>();
    AS->clip = &sfx;
    AS->volume = volume;
    AS->loop = loop;
    AS->Play();
    // A pause that came before the source existed has only set the flag, so it takes effect here.
    if (isPause) AS->Pause();
}

void sfxCtrl::OnFrame() {
    // A paused effect does not age, so a long pause cannot end it early.
    if (isPause || loop) return;
    curTime += Time::GameDelta();
    if (curTime >= totalTime) GetObject().Destroy();
}

void sfxCtrl::OnDestroy() {
    AudioSystem::RemoveEffect(GetObject());
}

void sfxCtrl::PauseSfx() {
    if (!std::exchange(isPause, true) && AS) AS->Pause();
}

void sfxCtrl::ResumeSfx() {
    if (std::exchange(isPause, false) && AS) AS->Resume();
}
