#include "app/app.h"

#include "app/scenes.h"
#include "engine/core/scenes.h"
#include "framework/ui/scene_loader.h"

void StartApp() {
    Scenes::Define({BuildSplashScene, BuildGameScene});
    Scenes::Load(kSplashScene);
}
