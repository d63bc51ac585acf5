/*
 * Checks the physics world through boxes on a frozen floor: stacking, sleeping, triggers, stepping
 * and queries. Most tests let whole frames or seconds pass and then read heights, while the
 * stepping test drives Time::BeginFrame and Advance itself to choose the frame lengths. The
 * expected heights follow from the floor's top lying at 0 and from boxes that are one unit high.
 */
#include "engine/physics/physics.h"

#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

using namespace physics;

class Physics : public EngineTest {
protected:
    Physics() {
        SetGravity(20);
        // The centre is at -1 and the height is 2, so the top is at 0 and a unit box rests with
        // its centre at 0.5.
        AddBox({0, -1, 0}, {20, 2, 2}, true);
    }

    static Object& AddBox(Vec3 position, Vec3 size = Vec3(1), bool frozen = false) {
        Object& box = Object::Create();
        box.SetLocalPosition(position);
        box.Add<Body>(frozen);
        box.Add<Collider>(size, 0.3f);
        return box;
    }
    static float HeightOf(const Object& box) { return box.WorldPosition().y; }
};

TEST_F(Physics, AFastBoxStopsOnAStackWhichThenSleeps) {
    Object& lower = AddBox({0, 0.5f, 0});
    Object& upper = AddBox({0.1f, 8, 0});
    upper.Get<Body>()->SetVelocity({0, -25});
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // Resting centres are 1 apart. At 25 units a second the box covers about 0.42 in a
        // sixtieth of a second, so the gap is checked after each frame to catch a brief sinking in
        // that the final height would not show.
        ASSERT_GT(HeightOf(upper) - HeightOf(lower), 0.97f);
    }
    EXPECT_NEAR(HeightOf(upper), 1.5f, 0.01f);
    EXPECT_TRUE(upper.Get<Body>()->IsStill());
}

TEST_F(Physics, ASleeperFallsHoweverItsSupportGoes) {
    const std::function<void(Object&)> ways[] = {
        [](Object& support) { support.SetActive(false); },
        [](Object& support) { support.Destroy(); },
        [](Object& support) { support.Get<Collider>()->SetEnabled(false); },
        [](Object& support) {
            // Sinks the frozen support to -4.5, wholly below the floor, which spans 0 to -2. The
            // sleeper has to notice that its support moved away, although the support still exists
            // and is enabled.
            tween::Move(support, {0, -5, 0}, 0.1f).Relative();
        },
    };
    float x = -6;
    for (const auto& takeAway : ways) {
        // Columns stand at -3, 0, 3 and 6, far enough apart that one case does not touch the next.
        Object& support = AddBox({x += 3, 0.5f, 0}, Vec3(1), true);
        Object& sleeper = AddBox({x, 1.5f, 0});
        Seconds(2);
        ASSERT_TRUE(sleeper.Get<Body>()->IsStill());
        takeAway(support);
        Seconds(2);
        EXPECT_NEAR(HeightOf(sleeper), 0.5f, 0.01f) << x;
    }
}

TEST_F(Physics, ATriggerReportsSleepersAtEveryStepAndItsListenerMayChangeThem) {
    Object& sleeper = AddBox({0, 0.5f, 0});
    Seconds(2);
    Object& sensor = Object::Create();
    sensor.SetLocalPosition({0.9f, 0.8f, 0});
    sensor.Add<Body>(true);
    int reports = 0;
    sensor.Add<Trigger>(Vec2(1)).overlapping.Add(sensor, [&](Collider& other) {
        EXPECT_EQ(&other.GetObject(), &sleeper);
        // The fifth report switches the sleeper off from inside the listener, so the eight frames
        // below give five reports.
        if (++reports == 5) sleeper.SetActive(false);
    });
    Frames(4);
    EXPECT_EQ(reports, 4);
    Frames(4);
    EXPECT_EQ(reports, 5);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Physics, NothingMovesWhileFrozenStoppedOrHeld) {
    Object& box = AddBox({0, 5, 0}, Vec3(1), true);
    Frames(5);
    box.Get<Body>()->SetFrozen(false);
    Time::SetScale(0);
    Frames(5);
    Time::SetScale(1);
    Scenes::SetHeld(true);
    Frames(5);
    // Fifteen frames have passed, five for each reason to stand still, and the height must be
    // exactly unchanged.
    EXPECT_EQ(HeightOf(box), 5);
    Scenes::SetHeld(false);
    Frames(1);
    EXPECT_LT(HeightOf(box), 5);
}

TEST_F(Physics, JitteringFramesGetOneStepEachAndSlowOnesCatchUp) {
    SetGravity(0);
    Object& box = AddBox({0, 5, 0});
    box.Get<Body>()->SetVelocity({0, 6});
    const auto stepsIn = [&](double seconds) {
        const float before = HeightOf(box);
        Time::BeginFrame(seconds);
        Advance();
        // Without gravity the box moves 6 / 60 = 0.1 in a step, so ten times the distance is the
        // number of steps.
        return std::lround((HeightOf(box) - before) * 10);
    };
    // Frames alternate between 1.4 and 0.6 of a step, and neither a skipped nor a doubled step is
    // allowed.
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(stepsIn((frame % 2 ? 0.6 : 1.4) / 60), 1);
    long steps = 0;
    for (int frame = 0; frame < 45; ++frame) steps += stepsIn(1.0 / 45);
    // 45 frames of 1/45 s make one second, which needs 60 steps, so some frames must take two.
    EXPECT_NEAR(steps, 60, 1);
}

TEST_F(Physics, QueriesSeeTurnedBoxesByLayerAndDepth) {
    Object& front = AddBox({0, 5, 0}, Vec3(1), true);
    Object& back = AddBox({0, 5, 3}, Vec3(1), true);
    back.SetLayer(4);
    back.SetLocalRotation({0, 0, 45});
    const auto seen = [](Vec3 from, float reach, LayerMask layers = kAllLayers) {
        const auto hit = CastRay(from, {0, 0, 1}, reach, layers);
        return hit ? &hit->collider->GetObject() : nullptr;
    };
    EXPECT_EQ(seen({0, 5, -10}, 15), &front);
    // A reach of 9 ends at z = -1, short of the front face at -0.5.
    EXPECT_EQ(seen({0, 5, -10}, 9), nullptr);
    EXPECT_EQ(seen({0, 5, -10}, 15, MaskOf(4)), &back);
    // Turned by 45 degrees, the back box reaches 0.707 sideways, while the front one ends at 0.5.
    EXPECT_EQ(seen({0.65f, 5, -10}, 15), &back);

    EXPECT_EQ(OverlapBox({0, 5, 0}, Vec3(1)).size(), 1u);
    // The size is measured from the centre to each side: 3 reaches the back box, which begins at z
    // = 2.5, while the 1 above does not.
    EXPECT_EQ(OverlapBox({0, 5, 0}, Vec3(3), MaskOf(4)).size(), 1u);
    // The probe's nearest corner is 0.5 off both ways. The turned box ends where the two offsets
    // add up to 0.707, so the probe lies within its bounds but outside the box.
    EXPECT_EQ(OverlapBox({0.6f, 5.6f, 3}, Vec3(0.1f)).size(), 0u);
}

}  // namespace
