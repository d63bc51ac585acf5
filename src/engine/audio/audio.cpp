/*
 * Keeps the clips and pause flags of a run, and passes what sources ask on to a Mixer once
 * OpenDevice has made one. With no mixer the flags are still kept, and the host still hears of
 * each clip played. Clips are read once per folder, and their addresses serve the mixer as keys.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/failure.h"
#include "engine/core/host.h"
#include "engine/core/per_run.h"

namespace audio {
namespace {

struct State {
    std::map<std::string, std::vector<Clip>, std::less<>> folders;
    std::unique_ptr<Mixer> mixer;
    bool paused = false;
    bool inBackground = false;
};

PerRun<State> state;

Clip ReadClip(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
        throw FatalError("a sound of the game cannot be read: " + file.string());
    }
    // Loaded only to measure it: the mixer reads the file again by itself.
    SDL_FreeWAV(samples);
    // Stereo at 44100 Hz and 16 bits makes 44100 * 2 * 16 / 8 = 176400 bytes a second, so 352800
    // bytes last 2 s.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return {file.stem(), static_cast<float>(bytes) / bytesPerSecond, file};
}

void ApplyPause() {
    if (state->mixer) state->mixer->SetAllPaused(state->paused || state->inBackground);
}

}  // namespace

const std::vector<Clip>& ClipsIn(std::string_view folder) {
    if (const auto known = state->folders.find(folder); known != state->folders.end()) return known->second;

    std::vector<Clip> found;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path(folder))) {
        if (entry.path().extension() == ".wav") found.push_back(ReadClip(entry.path()));
    }
    std::ranges::sort(found, {}, &Clip::name);

    // Map nodes do not move, so this reference stays good when later folders are added.
    const std::vector<Clip>& clips = state->folders.emplace(folder, std::move(found)).first->second;
    // Now rather than at a clip's first use, which is in the middle of play.
    if (state->mixer) {
        for (const Clip& clip : clips) state->mixer->Prepare(clip);
    }
    return clips;
}

void Source::Play() {
    // Comes before the clip is checked, and keeps a source from holding two channels.
    Stop();
    if (!clip) return;
    Host::Current().OnSoundPlayed(clip->name);
    if (state->mixer) state->mixer->Play(*this);
}

void Source::Pause() {
    if (state->mixer) state->mixer->SetPaused(*this, true);
}

void Source::Resume() {
    if (state->mixer) state->mixer->SetPaused(*this, false);
}

void Source::Stop() {
    if (state->mixer) state->mixer->Stop(*this);
}

void SetPaused(bool paused) {
    state->paused = paused;
    ApplyPause();
}

bool IsPaused() {
    return state->paused;
}

void SetInBackground(bool inBackground) {
    state->inBackground = inBackground;
    ApplyPause();
}

void OpenDevice() {
    if (!state->mixer) state->mixer = Mixer::Open();
    // Carries over a pause that was set before the device opened.
    ApplyPause();
}

}  // namespace audio
