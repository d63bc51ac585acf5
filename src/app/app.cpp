/*
 * Starts the attribution service and prepares the backend link before any scene loads, so that
 * objects made by the splash scene find both in place.
 */
#include "app/app.h"

#include "app/scenes.h"
#include "engine/core/scenes.h"
#include "framework/ui/scene_loader.h"
#include "online/firebase_instance.h"
#include "services/reports/reports.h"
#include "services/settings.h"

void StartApp(const BackendLink::Setup& backend) {
    using Kestrum::FirebaseService::FirebaseInstance;
    const Settings& settings = Settings::Get();
    AttributionService::Start(settings.attribution.key, settings.attribution.appId);
    BackendLink::Prepare(backend);
    // This only registers the check; Connect runs when the check is called.
    FirebaseInstance::SetDependencyCheck([] {
        BackendLink::Connect();
        return FirebaseInstance::Status::Available;
    });
    Scenes::Define({BuildSplashScene, BuildGameScene});
    Scenes::Load(kSplashScene);
}
