/*
 * Loads the game scene in the background and holds back its activation until a real-time wait is
 * over.
 */
#include "framework/ui/scene_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "game/data/game_data.h"
#include "online/firebase_remote_config_mgr.h"

namespace {

constexpr float kLeastSeconds = 2;
constexpr float kMostSeconds = 4;

float SecondsToWait() {
    // Asked anew each time, so the limit can drop during the wait: at 1.5 seconds, Progress then
    // jumps from 0.375 to 0.75.
    return *FirebaseRemoteConfigMgr::isFinish ? kLeastSeconds : kMostSeconds;
}

}  // namespace

float SceneLoader::Progress() const {
    return std::min(timer / SecondsToWait(), 1.f);
}

void SceneLoader::OnBoughtNoAds() {
    Log::Warning("--- Purchase Remove Ads at Splash");
    GameData::RemoveAd();
}

void SceneLoader::OnStart() {
    Scenes::LoadInBackground(kGameScene);
}

void SceneLoader::OnFrame() {
    if (!tick) return;
    timer += Time::RealDelta();
    if (timer <= SecondsToWait()) return;
    Scenes::ReleaseActivation();
    // Stops the count, so that activation is released once.
    tick = false;
}
