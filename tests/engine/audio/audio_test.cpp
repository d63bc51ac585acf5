/*
 * Checks sound playback against the real SDL mixer, with its dummy driver or with no device at
 * all. Sources belong to engine objects, and the mixer's channel counts show what sounds. Both the
 * game and the host can pause everything, independently of a source's own pause.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/failure.h"
#include "engine/core/object.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Audio : public EngineTest {
protected:
    // The hint is global to the process and would otherwise carry over into later tests.
    ~Audio() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static void OpenDevice(const char* driver) {
        // The override priority makes the hint win over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio::OpenDevice();
    }

    /// Looping, so that nothing depends on how long the test takes.
    static audio::Source& PlayLoop() {
        auto& source = Object::Create().Add<audio::Source>();
        source.clip = &audio::ClipsIn("Sounds").front();
        source.loop = true;
        source.Play();
        return source;
    }

    // Mix_Playing() counts paused channels as well, so they are subtracted.
    static int Sounding() { return Mix_Playing(-1) - Mix_Paused(-1); }
};

TEST_F(Audio, ListsTheClipsOfAFolder) {
    std::vector<std::string> names;
    for (const audio::Clip& clip : audio::ClipsIn("Sounds")) names.push_back(clip.name);
    EXPECT_THAT(names, ElementsAre("ButtonClick", "coin_get", "coin_use", "combo00", "combo01", "combo02",
                                   "combo03", "combo04", "eff_common_btn_01", "game_over_cartoon", "put",
                                   "se_blockdown", "se_blocked"));
    EXPECT_NEAR(audio::ClipsIn("Sounds").front().seconds, 0.16, 0.001);
    EXPECT_THROW(audio::ClipsIn("Nowhere"), FatalError);
}

TEST_F(Audio, RunsSilentWithNoDeviceAndTellsTheHostWhatWasPlayed) {
    // SDL knows no driver of this name, so opening the device fails.
    OpenDevice("none-at-all");
    audio::Source& source = PlayLoop();
    source.Pause();
    source.Resume();
    source.clip = nullptr;
    // Neither resuming nor playing without a clip is reported as a new sound.
    source.Play();
    EXPECT_THAT(host->Recorded().sounds, ElementsAre("ButtonClick"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("No sound device")));
}

TEST_F(Audio, ASoundGoesOnOnlyWhenNothingPausesIt) {
    OpenDevice("dummy");
    audio::Source& first = PlayLoop();
    PlayLoop();
    first.Pause();
    EXPECT_EQ(Sounding(), 1);

    audio::SetPaused(true);
    PlayLoop();
    host->SetPaused(true);
    host->SetPaused(false);
    EXPECT_EQ(Sounding(), 0);

    host->SetPaused(true);
    audio::SetPaused(false);
    EXPECT_EQ(Sounding(), 0);
    host->SetPaused(false);
    // Of the three loops, the first is still held by its own pause.
    EXPECT_EQ(Sounding(), 2);
    first.Resume();
    EXPECT_EQ(Sounding(), 3);
}

TEST_F(Audio, SoundsEndWithTheirObjectsEvenWhenThereAreTooMany) {
    OpenDevice("dummy");
    audio::SetPaused(true);
    // Far more sounds than there are channels. Destroy() takes effect at the next frame, so some
    // still play until then.
    for (int i = 0; i < 100; ++i) PlayLoop().GetObject().Destroy();
    EXPECT_GT(Mix_Playing(-1), 0);
    Frames(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
