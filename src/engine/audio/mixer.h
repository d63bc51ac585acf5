#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace audio {

/// The open sound device, and which source sounds on which of its channels.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Converts a clip for the device, unless that is done. Null when it cannot be.
    Mix_Chunk* Prepare(const Clip& clip);

    /// With every channel busy the sound is dropped: it would not be missed among so many.
    void Play(const Source& source);
    void Stop(const Source& source);
    void SetPaused(const Source& source, bool paused);
    void SetAllPaused(bool paused);

private:
    static constexpr int kChannels = 32;

    struct Channel {
        Handle<const Source> source;
        bool paused = false;
    };

    Mixer() = default;

    /// -1 when the source has none.
    int ChannelOf(const Source& source) const;
    void ApplyPause(int channel) const;

    std::array<Channel, kChannels> _channels;
    std::map<const Clip*, Mix_Chunk*> _chunks;
    bool _allPaused = false;
};

}  // namespace audio
