#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace render {

/// Particles that are let go together. Lengths are in the object's own units, and times in seconds.
struct Burst {
    enum class Form {
        Disc,
        Ring,
        /// A streak that points the way it was thrown.
        Spark,
        /// A small lit block that tumbles.
        Shard,
        /// A slip of paper that flutters.
        Confetti,
        /// The burst's sprite.
        Picture,
    };
    /// Each particle draws its own value from such a range.
    struct Range {
        float low;
        float high = low;
    };

    Form form = Form::Disc;
    Sprite sprite;
    int count = 1;
    /// The particles take these in turn. With none, they have the colour of the Particles component.
    std::vector<Color> colors;
    /// How far that colour is mixed with white.
    Range lighten{0};

    Range delay{0};
    Range life{0.5f};
    /// Particles start anywhere in a rectangle of this size.
    Vec2 area{0};
    /// They fan out evenly over these degrees, anticlockwise from the right.
    Range direction{0, 360};
    Range speed{0};
    /// The rate at which speed is lost: at 1, about two thirds of it in a second.
    float drag = 0;
    float gravity = 0;
    /// In degrees a second, either way round. Particles that spin also start at any angle.
    Range spin{0};

    Range size{1};
    /// What the size is multiplied by in the end. Growing starts fast and shrinking starts slowly.
    float endScale = 1;
    /// The share of its life after which a particle fades out.
    float fadeFrom = 0.5f;
};

/// An effect of one or more bursts, in the 3D world or on a canvas. It plays whenever its object becomes
/// active, and moves with it.
class Particles final : public Drawable {
public:
    explicit Particles(std::vector<Burst> bursts, Clock clock = Clock::Game);

    /// Raised when the last particle has gone.
    Event<> finished;

    /// Starts again from the beginning.
    void Play();
    bool IsPlaying() const { return !_particles.empty(); }

    void Draw(Painter& painter) const override;

private:
    struct Particle {
        const Burst* burst;
        int number;
        float lighten;
        float delay;
        float life;
        Vec2 start;
        /// In degrees, as are the next two.
        float direction;
        float angle;
        float spin;
        float speed;
        float size;
    };

    void OnEnabled() override { Play(); }
    void OnDisabled() override { _particles.clear(); }
    void OnFrame() override;

    void DrawOne(const Particle& particle, float age, Painter& painter) const;

    const std::vector<Burst> _bursts;
    Clock _clock;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _duration = 0;
};

}  // namespace render
