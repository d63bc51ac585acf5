#pragma once

#include "engine/core/component.h"

/// Shows an interstitial when the player comes back to the app, unless an ad or a purchase took them away.
class SplashAdCallback final : public Component {
public:
    void DidEnterForeground();

private:
    void OnAppPause(bool paused) override;
};
