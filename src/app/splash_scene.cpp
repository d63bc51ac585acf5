/*
 * Builds the title scene and animates it. The loader is created first because the view holds a
 * reference to it and reads its progress on every frame to fill the bar.
 */
#include <algorithm>

#include "app/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/ui/light_effect.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/sorting_order.h"
#include "online/firebase_auth.h"
#include "online/firebase_remote_config_mgr.h"
#include "theme/emblem.h"

namespace {

/// Drops the emblem's cubes onto their plinth, and keeps the bar in step with the loader.
class SplashView final : public Component {
public:
    // The loader and the bar are held by reference, so both must live as long as this component.
    SplashView(const SceneLoader& loader, kit::EmblemCubes cubes, render::Image& bar)
        : _loader(loader), _cubes(cubes), _bar(bar) {}

private:
    void OnStart() override {
        constexpr float kHeight = 800;
        constexpr float kFallSeconds = 0.7f;
        constexpr float kStaggerSeconds = 0.2f;
        float delay = 0;
        for (Object* cube : _cubes) {
            // Read before the cube is lifted, as this is where the fall must end. Each cube starts
            // 0.2 s after the one before: the third waits 0.4 s and lands at 1.1 s.
            const Vec2 rest = cube->AnchoredPosition();
            cube->SetAnchoredPosition(rest + Vec2(0, kHeight));
            tween::MoveAnchored(*cube, rest, kFallSeconds).With(Ease::OutBounce).After(delay).OnRealTime();
            delay += kStaggerSeconds;
        }
    }

    // The loader's progress leaps when the configuration arrives; the bar glides after it.
    void OnFrame() override {
        constexpr float kMostPerSecond = 2;
        // At 60 frames a second the bar gains at most about 0.033 per frame, so filling it takes
        // at least half a second. The minimum keeps it from passing the loader.
        _bar.fill = std::min(_loader.Progress(), _bar.fill + kMostPerSecond * Time::RealDelta());
    }

    const SceneLoader& _loader;
    kit::EmblemCubes _cubes;
    render::Image& _bar;
};

}  // namespace

Routine BuildSplashScene() {
    auto& loader = Object::Create("SceneLoader").Add<SceneLoader>();
    Object::Create("FirebaseRemoteConfigMgr").Add<FirebaseRemoteConfigMgr>();
    // It outlives the scene, and so is made only once.
    if (Scenes::Survivors().FindAllBelow<FirebaseAuth>().empty())
        Object::Create("FirebaseAuth").Add<FirebaseAuth>();

    Object& splash = Object::Create("Splash");
    splash.Add<ui::Canvas>(order::Game);
    kit::Sky(splash);
    const kit::EmblemCubes cubes = kit::Emblem(splash, At::Centre, {0, 130});
    for (const Vec2 place : {Vec2(-150, 330), Vec2(165, 270), Vec2(235, -45)}) {
        AddSparkle(splash, {At::Centre, place, {56, 56}}, palette::Gold).loopTime = 1.4f;
    }
    kit::Text(splash, {At::Centre, {0, -160}, {600, 44}}, "Drop the cubes. Merge the numbers.", type::Body,
              palette::Lilac);

    render::Shape& bar = kit::ProgressBar(splash, {At::Bottom, {0, 230}, {440, 34}});
    // The view climbs from the current fill, so the bar has to start empty.
    bar.fill = 0;
    kit::Text(splash, {At::Bottom, {0, 178}, {440, 36}}, "Loading...", type::Caption, palette::Lilac);
    splash.Add<SplashView>(loader, cubes, bar);
    // Nothing is awaited here; this statement is what makes the function a coroutine, as its
    // return type needs.
    co_return;
}
