#pragma once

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
};
