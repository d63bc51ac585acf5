/*
 * Plays sources through SDL_mixer. Open sets up the device and the peak softener, Prepare loads
 * each clip once into _chunks, and Play takes a free channel and records its source in _channels,
 * by which Stop and SetPaused later find it. An entry stays after its clip has run out, until the
 * source stops or the channel is reused. A channel sounds only while neither its own pause nor the
 * common one is set.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace audio {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kStereo = 2;
/// About 11 ms, so that a sound comes with the frame that asked for it.
constexpr int kBufferSamples = 512;
/// A sound that is cut short fades this quickly, because a hard stop clicks.
constexpr int kStopMilliseconds = 40;
/// The level above which the mix is bent rather than clipped.
constexpr float kKnee = 0.7f;

/// The system's sound libraries complain on standard error about every device that they do not find.
class QuietTerminal {
public:
    QuietTerminal() : _terminal(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (_terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }

private:
    int _terminal;
};

void SoftenPeaks(void*, Uint8* bytes, int size) {
    constexpr float kRoom = 1 - kKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        const float over = std::abs(sample) - kKnee;
        // Bends what lies above the knee towards 1 and leaves the rest alone: 1.0 becomes 0.7 +
        // 0.3 * tanh(1), about 0.93, and 1.6 ends just under 1.
        if (over > 0) sample = std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
    }
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    const QuietTerminal quiet;
    // The final 0 forbids a change of format, and SoftenPeaks relies on that when it reads the
    // bytes as floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Channel numbers index _channels, so both must have the same size.
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(SoftenPeaks, nullptr);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    for (const auto& [clip, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Prepare(const Clip& clip) {
    // A failed load stays as null, so it is logged once and not tried again.
    const auto [entry, isNew] = _chunks.try_emplace(&clip);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file.c_str());
        if (!entry->second) Log::Warning("Cannot load the sound {}: {}", clip.name, SDL_GetError());
    }
    return entry->second;
}

void Mixer::Play(const Source& source) {
    Mix_Chunk* chunk = Prepare(*source.clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;

    _channels[channel] = {source};
    Mix_Volume(channel, static_cast<int>(std::clamp(source.volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
    // A channel starts unpaused, so a sound begun during a common pause must be held here.
    ApplyPause(channel);
}

void Mixer::Stop(const Source& source) {
    const int channel = ChannelOf(source);
    if (channel < 0) return;
    // Forgotten at once, so that the source can start on another channel while this one fades.
    _channels[channel] = {};
    // A paused channel is not mixed, so a fade on it would not advance.
    if (Mix_Paused(channel)) {
        Mix_HaltChannel(channel);
    } else {
        Mix_FadeOutChannel(channel, kStopMilliseconds);
    }
}

void Mixer::SetPaused(const Source& source, bool paused) {
    const int channel = ChannelOf(source);
    if (channel < 0) return;
    _channels[channel].paused = paused;
    ApplyPause(channel);
}

void Mixer::SetAllPaused(bool paused) {
    _allPaused = paused;
    for (int channel = 0; channel < kChannels; ++channel) ApplyPause(channel);
}

int Mixer::ChannelOf(const Source& source) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (_channels[channel].source.Get() == &source) return channel;
    }
    return -1;
}

void Mixer::ApplyPause(int channel) const {
    _allPaused || _channels[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

}  // namespace audio
