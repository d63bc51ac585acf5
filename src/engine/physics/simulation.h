#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/physics.h"

namespace physics {

/// The Box2D world and what is in it. Private to this folder.
class Simulation {
public:
    static Simulation& Current();

    b2World world{b2Vec2(0, 0)};
    /// The live ones, oldest first.
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Trigger*> triggers;
    /// Something has appeared, moved or gone since the overlaps were last looked for.
    bool changed = false;

    void FollowObjects();
    void Advance(double seconds);

    /// The solid boxes that a box overlaps. The answer holds until the next call.
    std::vector<Collider*>& Within(Vec2 halfSize, const b2Transform& place);

    /// Calls `visit` with each fixture that may reach into the area.
    template <class Visit>
    void Near(const b2AABB& area, Visit visit) const {
        struct Query final : b2QueryCallback {
            explicit Query(Visit& each) : call(each) {}
            bool ReportFixture(b2Fixture* fixture) override {
                call(*fixture);
                return true;
            }
            Visit& call;
        } query(visit);
        world.QueryAABB(&query, area);
    }

private:
    struct Overlap {
        Handle<Trigger> trigger;
        Handle<Collider> other;
    };

    void Step();
    void FindOverlaps();

    std::vector<Overlap> _overlaps;
    std::vector<Collider*> _found;
    /// Game time that no step has covered yet, in steps. Negative when the steps are ahead.
    double _owed = 0;
};

/// A box of that outer size. Box2D keeps a thin skin around a polygon, which is taken off here so that boxes
/// at rest meet face to face.
b2PolygonShape BoxShape(Vec2 halfSize);

}  // namespace physics
