#pragma once

#include "engine/core/component.h"

/// The app's scenes, by their index.
constexpr int kSplashScene = 0;
constexpr int kGameScene = 1;

/// Builds the game scene behind the splash, and lets it in once the remote configuration has arrived or has
/// been waited for long enough.
class SceneLoader final : public Component {
public:
    /// From 0 to 1, for a progress bar.
    float Progress() const;

    /// Grants an ad removal that the store delivers during the splash.
    void OnBoughtNoAds();

private:
    void OnStart() override;
    void OnFrame() override;

    float timer = 0;
    bool tick = true;
};
