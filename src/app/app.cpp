#include "app/app.h"

#include "app/scenes.h"
#include "engine/core/scenes.h"
#include "framework/ui/scene_loader.h"
#include "services/reports/reports.h"
#include "services/settings.h"

void StartApp() {
    const Settings& settings = Settings::Get();
    AttributionService::Start(settings.attribution.key, settings.attribution.appId);
    Scenes::Define({BuildSplashScene, BuildGameScene});
    Scenes::Load(kSplashScene);
}
