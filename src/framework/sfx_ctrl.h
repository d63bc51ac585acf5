#pragma once

#include "engine/core/component.h"

namespace audio {
struct Clip;
class Source;
}  // namespace audio

/// Plays one effect. Unless that loops, it destroys its object after twice the clip's length of game time.
class sfxCtrl final : public Component {
public:
    sfxCtrl(const audio::Clip& clip, float loudness, bool loops);

    void PauseSfx();
    void ResumeSfx();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    const audio::Clip& sfx;
    float totalTime;
    float curTime = 0;
    bool isPause = false;
    audio::Source* AS = nullptr;
    float volume;
    bool loop;
};
