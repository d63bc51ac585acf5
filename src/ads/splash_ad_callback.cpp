#include "ads/splash_ad_callback.h"

#include "ads/ads_manager.h"
#include "ads/game_event_log.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "services/sheet.h"

void SplashAdCallback::DidEnterForeground() {
    AdsManager& ads = AdsManager::I();
    // The first return sets the flag again, so on a second only the sheet tells of the ad or the purchase.
    if (!*GameEventLog::sessionFlag || ads.IsAdsRemoved() || ads.IsRewardShowing() || Sheet::Showing()) {
        *GameEventLog::sessionFlag = true;
        return;
    }
    GameData::IncreaseSession();
    ads.ShowInterstitial([](bool) { Log::Warning("splash ad"); }, "SplashAd");
}

void SplashAdCallback::OnAppPause(bool paused) {
    if (!paused) DidEnterForeground();
}
