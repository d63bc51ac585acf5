#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/per_run.h"

/// The values by which the backend tunes advertising. They hold their defaults until they have been fetched.
class FirebaseRemoteConfigMgr final : public Component {
public:
    /// Seconds that must pass before an interstitial in play, and before one between screens.
    static inline PerRun<float> timeBetween2IntersGameplay{119.f};
    static inline PerRun<float> timeBetween2IntersGeneral{29.f};
    static inline PerRun<bool> adbreak;
    static inline PerRun<bool> disableNormalInterstitial;
    /// The fetch is over, whether it succeeded or not.
    static inline PerRun<bool> isFinish;

private:
    static constexpr std::string_view TIME_BETWEEN_2_INTERS_GAMEPLAY = "TimeBetween2IntersGameplay";
    static constexpr std::string_view TIME_BETWEEN_2_INTERS_GENERAL = "TimeBetween2IntersGeneral";
    static constexpr std::string_view ADBREAK = "Adbreak";
    static constexpr std::string_view DISABLENORMAL_INTERSTITIAL = "DisableNormalInterstitial";

    void OnStart() override;

    static void DoThing();
    static void ReadActiveValues();
};

/// Keys for promoting another game.
struct FRCKeys {
    static constexpr std::string_view FBASE_NEWGAME = "NewGame";
    static constexpr std::string_view FBASE_NEWGAME_GIF = "NewGameGif";
    static inline const std::map<std::string_view, std::string> values{{FBASE_NEWGAME, ""},
                                                                       {FBASE_NEWGAME_GIF, ""}};
};
