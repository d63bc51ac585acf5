#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

/// Sound. All of it works the same with no device open, only silently.
///
///     auto& source = object.Add<audio::Source>();
///     source.clip = &audio::ClipsIn("Sounds").front();
///     source.Play();
namespace audio {

struct Clip {
    /// The file's name without its extension.
    std::string name;
    float seconds = 0;
    std::filesystem::path file;
};

/// The WAV files of an asset folder, sorted by name. They stay where they are for the whole run. Throws
/// FatalError when the folder is missing or one of them cannot be read.
const std::vector<Clip>& ClipsIn(std::string_view folder);

/// Plays one clip at a time, whatever the time scale. It falls silent when it is disabled or destroyed.
class Source final : public Component {
public:
    /// Play reads these three. The volume runs from 0 to 1.
    const Clip* clip = nullptr;
    float volume = 1;
    bool loop = false;

    /// Starts the clip from its beginning. Without a clip it only stops.
    void Play();
    void Pause();
    void Resume();
    void Stop();

private:
    void OnDisabled() override { Stop(); }
    void OnDestroy() override { Stop(); }
};

/// Pauses all sound, as for an ad, or lets it go on. What is played meanwhile waits, and a source that was
/// paused by itself stays so.
void SetPaused(bool paused);
bool IsPaused();

/// For the engine: no sound while the app is off the screen. Independent of SetPaused.
void SetInBackground(bool inBackground);

/// For a host: opens the sound device for the rest of the run. When there is none, that is logged.
void OpenDevice();

}  // namespace audio
