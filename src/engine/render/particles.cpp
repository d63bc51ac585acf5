/*
 * Lets bursts of particles go and paints them through a Painter. Play draws each particle's random
 * values once; after that OnFrame only advances `_elapsed`, until the last particle is done. Draw
 * works out position, size and opacity afresh from a particle's age, so no motion accumulates
 * between frames. The particle list doubles as the playing flag, which is why it is emptied at the
 * end.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/render/solid.h"

namespace render {
namespace {

using Form = Burst::Form;

/// Effects lie over the things that they come from.
constexpr int kWorldLayer = 10;

float Pick(Burst::Range range) {
    return Random::Looks().Between(range.low, range.high);
}

// A spark ignores its angle and spin and keeps to its heading. Shards and confetti turn about
// three axes at unequal rates, so they tumble; the rest turn in their plane.
Vec3 Rotation(Form form, float angle, float direction) {
    if (form == Form::Spark) return {0, 0, direction};
    if (form == Form::Shard || form == Form::Confetti) return {angle * 1.3f, angle * 0.7f, angle};
    return {0, 0, angle};
}

/// Paints a particle one unit large. `spent` is the share of its life that is over.
void PaintForm(const Burst& burst, Color color, float spent, Painter& painter) {
    const auto paintPill = [&](Vec2 size, float radius, float border = 0) {
        painter.PaintShape({size / -2.f, size / 2.f}, {color, color, Vec4(radius), border});
    };
    switch (burst.form) {
        case Form::Disc: return paintPill({1, 1}, 0.5f);
        case Form::Ring: return paintPill({1, 1}, 0.5f, glm::mix(0.12f, 0.01f, spent));
        // AddShape caps the radius at half the shorter side, here 0.14, which gives the streak
        // round ends.
        case Form::Spark: return paintPill({glm::mix(1.f, 0.4f, spent), 0.28f}, 0.5f);
        case Form::Shard:
            return PaintSolid(painter, {.size = {1, 0.8f, 0.7f}, .bevel = 0.12f, .color = color});
        case Form::Confetti: return paintPill({1, 0.6f}, 0);
        case Form::Picture: return painter.PaintSprite(burst.sprite, {Vec2(-0.5f), Vec2(0.5f)}, color);
    }
}

}  // namespace

Particles::Particles(std::vector<Burst> bursts, Clock clock) : _bursts(std::move(bursts)), _clock(clock) {
    worldLayer = kWorldLayer;
}

// With no particles to make, the list stays empty, so IsPlaying is false and `finished` is not
// raised.
void Particles::Play() {
    _particles.clear();
    _elapsed = _duration = 0;
    for (const Burst& burst : _bursts) {
        for (int number = 0; number < burst.count; ++number) {
            // Each particle gets its own slice of the fan, at a random place within it: number 1
            // of 4 lands between 0.25 and 0.5, so between 90 and 180 degrees of a full circle.
            const float fanned =
                (static_cast<float>(number) + Pick({0, 1})) / static_cast<float>(burst.count);
            const Particle& particle = _particles.emplace_back(Particle{
                .burst = &burst,
                .number = number,
                .lighten = Pick(burst.lighten),
                .delay = Pick(burst.delay),
                .life = Pick(burst.life),
                .start = burst.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                .direction = glm::mix(burst.direction.low, burst.direction.high, fanned),
                .angle = burst.spin.high > 0 ? Pick({0, 360}) : 0,
                .spin = Pick(burst.spin) * (number % 2 == 0 ? 1.f : -1.f),
                .speed = Pick(burst.speed),
                .size = Pick(burst.size),
            });
            _duration = std::max(_duration, particle.delay + particle.life);
        }
    }
}

void Particles::OnFrame() {
    if (!IsPlaying()) return;
    _elapsed += Time::Delta(_clock);
    if (_elapsed < _duration) return;
    // Cleared before the event, so that a handler may call Play without its new particles being
    // wiped.
    _particles.clear();
    finished();
}

void Particles::Draw(Painter& painter) const {
    const Painter::State outer = painter.Current();
    for (const Particle& particle : _particles) {
        const float age = _elapsed - particle.delay;
        // Dead particles stay listed until the whole effect ends. Skipping them keeps `spent`
        // below 1 in DrawOne, and a life of 0 never reaches its division.
        if (age < 0 || age >= particle.life) continue;
        DrawOne(particle, age, painter);
        painter.Current() = outer;
    }
}

void Particles::DrawOne(const Particle& particle, float age, Painter& painter) const {
    const Burst& burst = *particle.burst;
    const float spent = age / particle.life;

    // The exact path under drag and gravity, so that it is the same at any frame rate.
    const float coast = burst.drag > 0 ? -std::expm1(-burst.drag * age) / burst.drag : age;
    // With drag 1, after one second `coast` is 0.63 and `fall` 0.37, against 1 and 0.5 without
    // drag, where the formula would divide by zero.
    const float fall = burst.drag > 0 ? (age - coast) / burst.drag : age * age / 2;
    const float heading = glm::radians(particle.direction);
    const Vec2 position = particle.start +
                          Vec2(std::cos(heading), std::sin(heading)) * particle.speed * coast -
                          Vec2(0, burst.gravity * fall);

    // At half its life a growing particle has made 0.875 of its change, a shrinking one 0.25.
    const float change = burst.endScale > 1 ? 1 - std::pow(1 - spent, 3.f) : spent * spent;
    const float size = particle.size * glm::mix(1.f, burst.endScale, change);
    Mat4 place(
        RotationMatrix(Rotation(burst.form, particle.angle + particle.spin * age, particle.direction)) *
        size);
    place[3] = Vec4(position, 0, 1);

    Painter::State& state = painter.Current();
    state.toWorld *= place;
    // Tumbling flat particles must show their backs too.
    state.oneSided = false;
    // With fadeFrom 0.5, a particle at 0.75 of its life has half its opacity. As `spent` is below
    // 1, the divisor is above 0 here.
    if (spent > burst.fadeFrom) state.opacity *= (1 - spent) / (1 - burst.fadeFrom);
    const Color color =
        burst.colors.empty() ? GetColor() : burst.colors[particle.number % burst.colors.size()];
    PaintForm(burst, color.Lighter(particle.lighten), spent, painter);
}

}  // namespace render
