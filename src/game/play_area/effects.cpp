/*
 * Describes the particle effects as lists of bursts and plays them. A recipe puts a Particles
 * component on the object it is given; the play area's Build uses the recipes for its inactive
 * templates. Play takes a copy of a template from the pool, then places, scales and colours it.
 * Copies of pooled recipes go back through a callback that AddPooled hangs on the component, so
 * the caller of Play has nothing to keep track of.
 */
#include "game/play_area/effects.h"

#include "engine/render/particles.h"
#include "framework/g_pool_manager.h"
#include "game/play_area/play_area.h"
#include "theme/palette.h"

namespace effects {
namespace {

using render::Burst;
using Form = Burst::Form;

// The callback keeps a reference to the object after this function has returned, so it must be the
// very object that carries the particles. A pooled recipe that went round this helper would never
// hand its copies back.
void AddPooled(Object& object, std::vector<Burst> bursts, Clock clock = Clock::Game) {
    object.Add<render::Particles>(std::move(bursts), clock).finished.Add(object, [&object] {
        GPoolManager::I().Despawn(object);
    });
}

// Fields left out keep Burst's defaults, and those named must stand in the order in which Burst
// declares them, or the code does not compile.
Burst Ring(float size, float endScale, float life, float lighten) {
    return {.form = Form::Ring,
            .lighten = {lighten},
            .life = {life},
            .size = {size},
            .endScale = endScale,
            .fadeFrom = 0};
}

Burst Flash(float size) {
    return {.form = Form::Picture,
            .sprite = render::Sprite("effects/glow"),
            .lighten = {0.6f},
            .life = {0.22f},
            .size = {size},
            .endScale = 1.5f,
            .fadeFrom = 0};
}

// The dust of one side, five puffs; Landing asks for it twice.
Burst Dust(Burst::Range direction) {
    return {.count = 5,
            .colors = {palette::Lilac.WithAlpha(0.6f)},
            .lighten = {0.2f, 0.7f},
            .life = {0.25f, 0.42f},
            .area = {0.5f, 0.04f},
            .direction = direction,
            .speed = {3.5f, 7.5f},
            .drag = 8,
            .gravity = -2,
            .size = {0.1f, 0.22f},
            .endScale = 0.3f,
            .fadeFrom = 0.3f};
}

}  // namespace

// The sparkles last longest: a delay of up to 0.08 and a life of up to 0.6 keep a copy out of the
// pool for about 0.68 seconds.
void Merge(Object& object) {
    AddPooled(object, {
                          Flash(1.7f),
                          Ring(1.05f, 2.3f, 0.38f, 0.45f),
                          {.form = Form::Spark,
                           .count = 12,
                           .lighten = {0.15f, 0.6f},
                           .life = {0.3f, 0.45f},
                           .speed = {8, 12},
                           .drag = 7,
                           .size = {0.24f, 0.36f},
                           .endScale = 0.4f},
                          {.form = Form::Picture,
                           .sprite = render::Sprite("effects/sparkle"),
                           .count = 6,
                           .lighten = {0.5f, 1},
                           .delay = {0.02f, 0.08f},
                           .life = {0.4f, 0.6f},
                           .speed = {7, 10},
                           .drag = 5,
                           .gravity = 3,
                           .spin = {90, 240},
                           .size = {0.2f, 0.34f},
                           .endScale = 0.2f},
                      });
}

// The second range mirrors the first: 180 - 24 = 156 and 180 - 2 = 178. Change both together, or
// the dust leans to one side.
void Landing(Object& object) {
    AddPooled(object, {Dust({2, 24}), Dust({156, 178})});
}

// On the real clock, because game time can stand still under a pop-up. The shards' directions run
// from -30 to 210, centred on 90, so they burst upward and sideways but not straight down.
void Clear(Object& object) {
    AddPooled(object,
              {
                  Flash(1.8f),
                  Ring(0.8f, 2.6f, 0.3f, 0.7f),
                  {.form = Form::Shard,
                   .count = 14,
                   .lighten = {0, 0.2f},
                   .life = {0.5f, 0.8f},
                   .area = Vec2(0.6f),
                   .direction = {-30, 210},
                   .speed = {2.5f, 6.5f},
                   .drag = 1.2f,
                   .gravity = 20,
                   .spin = {200, 620},
                   .size = {0.18f, 0.38f},
                   .endScale = 0.3f,
                   .fadeFrom = 0.75f},
              },
              Clock::Real);
}

void Record(Object& object) {
    AddPooled(object, {
                          {.form = Form::Picture,
                           .sprite = render::Sprite("effects/rays"),
                           .colors = {palette::Gold.WithAlpha(0.7f)},
                           .life = {1},
                           .spin = {70},
                           .size = {1.2f},
                           .endScale = 3.6f,
                           .fadeFrom = 0.2f},
                          {.form = Form::Ring,
                           .colors = {palette::Gold},
                           .delay = {0.08f},
                           .life = {0.55f},
                           .size = {1},
                           .endScale = 4.2f,
                           .fadeFrom = 0.2f},
                          {.form = Form::Picture,
                           .sprite = render::Sprite("effects/star"),
                           .count = 16,
                           .colors = {palette::Gold, palette::Paper, palette::Gold},
                           .delay = {0.01f, 0.05f},
                           .life = {0.7f, 0.95f},
                           .speed = {6, 11},
                           .drag = 4,
                           .gravity = 5,
                           .spin = {120, 360},
                           .size = {0.28f, 0.55f},
                           .endScale = 0.3f,
                           .fadeFrom = 0.7f},
                      });
}

// Adds its component without AddPooled, so nothing despawns the object when the cloud is over. The
// ring names no colours, hence the SetColor at the end.
void Obstacle(Object& object) {
    object
        .Add<render::Particles>(std::vector<Burst>{
            Ring(0.6f, 3.2f, 0.4f, 0),
            {.count = 14,
             .colors = {palette::Lilac.WithAlpha(0.55f)},
             .lighten = {0, 0.6f},
             .life = {0.35f, 0.6f},
             .speed = {3, 5.5f},
             .drag = 6,
             .size = {0.25f, 0.48f},
             .endScale = 0.2f,
             .fadeFrom = 0.3f},
        })
        .SetColor(palette::Lilac);
}

// The position is that of something in the plane of the cubes' centres; adding kFront brings the
// effect 0.48 nearer to the camera, level with their faces. Scale and colour are set even when
// they are the defaults, so that a reused copy does not keep those of its last use. The template
// must carry Particles, since the result of Get is used unchecked.
void Play(Object& original, Vec3 position, Color color, float scale) {
    Object& effect = *GPoolManager::I().Spawn(original);
    effect.SetWorldPosition(position + Vec3(0, 0, play_area::kFront));
    effect.SetScale(scale);
    effect.Get<render::Particles>()->SetColor(color);
}

}  // namespace effects
