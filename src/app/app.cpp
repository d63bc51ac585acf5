#include "app/app.h"

#include "engine/core/scenes.h"

void StartApp() {
    Scenes::Define({[]() -> Routine { co_return; }});
    Scenes::Load(0);
}
