/*
 * Checks tweens by letting frames pass and comparing positions, scales and callback order with
 * values worked out by hand. Most tests move one shared object with linear slides and have
 * callbacks write words into a diary, whose order is then compared. The later tests combine tweens
 * into sequences, repeat them, and control them by id or target. The expected numbers assume 60
 * frames a second, with a tween taking its first step in the frame after it was made.
 */
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using tween::Loop;
using tween::Sequence;
using tween::Tween;

namespace {

constexpr float kNear = 1e-3f;

class Tweens : public EngineTest {
protected:
    tween::Callback Note(std::string word) {
        return [this, word] { diary.push_back(word); };
    }
    // Linear, so that the position at a given time can be worked out by simple proportion.
    Tween SlideTo(float x, float seconds) {
        return tween::Move(object, {x, 0, 0}, seconds).With(Ease::Linear);
    }
    float X() const { return object.WorldPosition().x; }

    Object& object = Object::Create();
    std::vector<std::string> diary;
};

TEST(Eases, FollowTheStandardEquations) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},       {Ease::InSine, 0.0761f},   {Ease::OutSine, 0.3827f},
        {Ease::InOutSine, 0.1464f},  {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.0156f},  {Ease::OutCubic, 0.5781f},
        {Ease::InOutCubic, 0.0625f}, {Ease::InCirc, 0.0318f},   {Ease::OutCirc, 0.6614f},
        {Ease::InOutCirc, 0.067f},   {Ease::InBack, -0.0641f},  {Ease::OutBack, 0.8174f},
        {Ease::InOutBack, -0.0997f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, kNear) << int(ease);
}

TEST_F(Tweens, EndExactlyAndOnTheFrameThatTheirTimeSays) {
    // 0.3 s is 18 frames. 0.13333334 lies a hair above 8 / 60 and must not cost a ninth frame, and
    // a tween of no length still takes one.
    for (const auto& [seconds, frames] :
         {std::pair{0.3f, 18}, {0.1f, 6}, {0.13333334f, 8}, {5, 300}, {0, 1}}) {
        object.SetScale(0.1f);
        // OutBack overshoots its target on the way, so the exact final scale shows that the end
        // value is set and not merely approached.
        const Tween tween = tween::Scale(object, 0.9f, seconds).With(Ease::OutBack);
        Frames(frames - 1);
        EXPECT_TRUE(tween.IsRunning()) << seconds;
        Frames(1);
        EXPECT_FALSE(tween.IsRunning()) << seconds;
        EXPECT_EQ(object.Scale(), Vec3(0.9f));
    }
}

TEST_F(Tweens, StartInTheNextFrameAndReadTheirStartAfterTheDelay) {
    // The delay fires in frame 1 and creates the slide there. The slide waits through frames 2 to
    // 31 and begins to move in frame 32.
    tween::Delay(object, Clock::Game, 0, [&] { SlideTo(20, 1).After(0.5f).OnBegin(Note("begin")); });
    Frames(30);
    object.SetWorldPosition({10, 0, 0});
    EXPECT_THAT(diary, IsEmpty());
    Frames(31);
    // Thirty of the 61 frames were spent moving, half of the way from 10 to 20. The start was read
    // after the delay, so the position set meanwhile counts.
    EXPECT_NEAR(X(), 15, kNear);
    EXPECT_THAT(diary, ElementsAre("begin"));
}

TEST_F(Tweens, WaitForTheirClockAndForTheHold) {
    Time::SetScale(0);
    tween::Delay(object, Clock::Game, 0, Note("game"));
    tween::Delay(object, Clock::Real, 0.1f, Note("real"));
    Seconds(1);
    EXPECT_THAT(diary, ElementsAre("real"));

    Time::SetScale(1);
    Scenes::SetHeld(true);
    // Objects under Scenes::System keep running during a hold, while the zero delay on the game
    // clock has to wait until it is lifted.
    tween::Delay(Scenes::System().AddChild(), Clock::Real, 0.1f, Note("system"));
    Seconds(1);
    Scenes::SetHeld(false);
    Frames(1);
    EXPECT_THAT(diary, ElementsAre("real", "system", "game"));
}

TEST_F(Tweens, DieWithTheirOwnersAcrossASceneReload) {
    Scenes::Define({[]() -> Routine { co_return; }});
    Object& survivor = Scenes::Survivors().AddChild();
    // Captured by a callback to show whether the callback was released; a count of 1 means that
    // only this pointer is left.
    const auto held = std::make_shared<int>();
    SlideTo(1, 1).Repeat(tween::kForever).OnChange([held] {});
    tween::Delay(object, Clock::Real, 1, Note("owner"));
    // Either owner's end is enough to stop it, although the survivor lives on.
    tween::Delay(survivor, Clock::Real, 1, Note("second owner")).AlsoOwnedBy(object);
    Sequence(object).Next(tween::Scale(survivor, 2, 1).After(0.5f)).Call(Note("sequence"));
    // The step belongs to the reloaded scene and dies with it, without reporting its end. The
    // sequence belongs to the survivor and still reaches its call.
    Sequence(survivor).Next(SlideTo(2, 1).Then(Note("step"))).Call(Note("survivor"));

    Scenes::Load(0);
    Frames(1);
    EXPECT_EQ(held.use_count(), 1);
    Seconds(2);
    EXPECT_THAT(diary, ElementsAre("survivor"));
    EXPECT_EQ(survivor.Scale(), Vec3(1));
}

TEST_F(Tweens, AreKilledAndCompletedByTargetOrId) {
    auto& shape = object.Add<render::Shape>();
    SlideTo(10, 1).Then(Note("killed"));
    tween::Fade(shape, 0, 1).After(5).Then(Note("faded"));
    const Tween endless = tween::Border(shape, 1, 1).Repeat(tween::kForever);
    Seconds(0.5);
    tween::Kill(object);
    // Completing skips the remaining delay, sets the alpha to 0 and reports the end. The endless
    // tween on the same shape has no end to jump to and keeps running.
    tween::Complete(shape);
    EXPECT_EQ(shape.GetColor().a, 0);
    EXPECT_TRUE(endless.IsRunning());

    // What a completed call starts under the same id is left to run.
    tween::Delay(object, Clock::Game, 1, [&] {
        tween::Delay(object, Clock::Game, 1, Note("later")).Named("spawn");
    }).Named("spawn");
    tween::Complete("spawn");
    EXPECT_THAT(diary, ElementsAre("faded"));
    Seconds(1);
    EXPECT_THAT(diary, ElementsAre("faded", "later"));
    // The slide was killed halfway to 10 and has not moved since.
    EXPECT_NEAR(X(), 5, kNear);
}

// Whatever one callback does, the end is reported once, or not at all after a kill.
TEST_F(Tweens, SurviveWhatTheirCallbacksDo) {
    using Deed = std::function<void(Tween)>;
    const std::pair<Deed, int> deeds[] = {
        {[](Tween self) { self.Kill(); }, 0},
        {[](Tween self) { self.Complete(); }, 1},
        {[](Tween self) { self.OnBegin({}).OnChange({}); }, 1},
        {[](Tween) { tween::Complete("it"); }, 1},
        {[restarts = std::make_shared<int>()](Tween) {
             // Restarting on each call would never let the tween end, so calls 1, 51, 101 and so
             // on do it. The counter is shared by all places.
             if (++*restarts % 50 == 1) tween::Restart("it");
         },
         1},
        {[&](Tween) {
             // A hundred tweens started in the middle of a callback must not disturb the one that
             // is running it.
             for (int i = 0; i < 100; ++i) tween::Scale(object, 2, 0);
         },
         1},
        {[](Tween) { throw std::runtime_error("broken"); }, 1},
    };
    // The deed is called from a begin, a change, a number's setter, a sequence's call and the end
    // of a nested step. The undisturbed tweens last about a tenth of a second, so the second that
    // follows is ample.
    const std::function<Tween(tween::Callback)> places[] = {
        [&](auto deed) { return SlideTo(1, 0.1f).OnBegin(deed); },
        [&](auto deed) { return SlideTo(1, 0.1f).OnChange(deed); },
        [&](auto deed) { return tween::Number(object, 0, 1, 0.05f, [deed](float) { deed(); }).Repeat(2); },
        [&](auto deed) { return Sequence(object).Call(deed).Pause(0.05f).Repeat(2); },
        [&](auto deed) { return Sequence(object).Next(Sequence(object).Next(SlideTo(1, 0.1f).Then(deed))); },
    };
    for (const auto& [deed, expected] : deeds) {
        for (const auto& place : places) {
            Tween self;
            int ends = 0;
            // The deed uses self by reference. No callback runs before the next frame, so the
            // handle is assigned by then.
            self = place([&] { deed(self); }).Named("it").Then([&] {
                ++ends;
                // Completing a tween from its own end callback must not report the end again.
                self.Complete();
            });
            Seconds(1);
            EXPECT_EQ(ends, expected) << "place " << &place - places;
            ASSERT_FALSE(self.IsRunning());
        }
    }
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("broken")));
}

TEST_F(Tweens, ASequenceRunsItsStepsInOrderAlsoWhenCompleted) {
    const auto start = [&] {
        return Sequence(object)
            .Next(SlideTo(10, 0.5f).Then(Note("there")))
            .Alongside(tween::Scale(object, 2, 1).Then(Note("grown")))
            .Call(Note("call"))
            .Pause(0.5f)
            .Next(SlideTo(-4, 0.5f).Relative())
            .Then(Note("end"));
    };
    start();
    Seconds(1.75);
    // The scaling stretches the first step to 1 s and the pause lasts until 1.5 s. At 1.75 s the
    // relative slide is halfway: 10 - 2 = 8.
    EXPECT_NEAR(X(), 8, kNear);
    Seconds(0.25);
    const auto played = std::exchange(diary, {});
    EXPECT_THAT(played, ElementsAre("there", "grown", "call", "end"));

    start().Complete();
    // Completing at once must run the callbacks in the order in which they were played.
    EXPECT_EQ(diary, played);
    EXPECT_EQ(X(), 6);
}

TEST_F(Tweens, LoopAloneAndAsSequences) {
    // At 1.25 s and 2.25 s, and at the end of the fourth lap.
    const std::pair<Loop, Vec3> loops[] = {
        {Loop::Restart, {2, 2, 8}}, {Loop::BackAndForth, {6, 2, 0}}, {Loop::Incremental, {10, 18, 32}}};
    for (const auto& [loop, expected] : loops) {
        for (const bool inSteps : {false, true}) {
            object.SetWorldPosition(Vec3(0));
            Tween tween =
                inSteps ? Sequence(object).Next(SlideTo(4, 0.5f)).Next(SlideTo(8, 0.5f)) : SlideTo(8, 1);
            tween.Repeat(4, loop);
            const double waits[] = {1.25, 1, 1.75};
            for (int i = 0; i < 3; ++i) {
                Seconds(waits[i]);
                EXPECT_NEAR(X(), expected[i], kNear) << int(loop) << inSteps << i;
            }
            EXPECT_FALSE(tween.IsRunning());
        }
    }
}

TEST_F(Tweens, AClockHandIsPausedAndRestartedById) {
    Sequence(object)
        .Next(tween::Rotate(object, {0, 0, -90}, 0.8f).Relative().With(Ease::OutBack))
        .Pause(0.2f)
        .Repeat(tween::kForever, Loop::Incremental)
        .Named("clock");
    Seconds(4.9);
    tween::Pause("clock");
    Seconds(2);
    // A lap lasts 0.8 + 0.2 = 1 s. At 4.9 s the fifth lap is in its pause, so the hand stands at
    // exactly 5 * -90, and the two paused seconds change nothing.
    EXPECT_EQ(object.LocalRotation().z, -450);
    tween::Restart("clock");
    // Restarting puts the hand back at once, before another frame.
    EXPECT_EQ(object.LocalRotation().z, 0);
    Seconds(1.9);
    EXPECT_EQ(object.LocalRotation().z, -180);
}

TEST_F(Tweens, RotateTheShortWayRound) {
    object.SetLocalRotation({0, 0, -10});
    tween::Rotate(object, {0, 0, 340}, 1).With(Ease::Linear);
    Seconds(0.5);
    // 340 is the same direction as -20, so halfway from -10 is -15, read as 345. Plain
    // interpolation would pass through 165.
    EXPECT_NEAR(object.LocalRotation().z, 345, kNear);
}

TEST_F(Tweens, APathIsFlownAtAnEvenSpeed) {
    tween::Path(object, {{0, 0, 0}, {40, 30, 0}, {200, 0, 0}}, 1).With(Ease::Linear);
    std::vector<float> steps;
    float nearest = 100;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = object.WorldPosition();
        Frames(1);
        steps.push_back(glm::distance(before, object.WorldPosition()));
        nearest = std::min(nearest, glm::distance({40, 30, 0}, object.WorldPosition()));
    }
    EXPECT_LT(std::ranges::max(steps), std::ranges::min(steps) * 1.3f);
    // The path is at least 50 + 163 = 213 long, so a frame covers about 3.5 units or more and may
    // miss the middle point by half a step.
    EXPECT_LT(nearest, 2);
    EXPECT_EQ(object.WorldPosition(), Vec3(200, 0, 0));

    // A path of no length must not turn the position into something that is not a number.
    tween::Path(object, {{200, 0, 0}, {200, 0, 0}}, 1);
    Seconds(0.5);
    EXPECT_EQ(object.WorldPosition(), Vec3(200, 0, 0));
}

TEST_F(Tweens, PunchesAndShakesComeBackToRestAndLeaveTheDealAlone) {
    // A copy of the game's generator in its present state. If a shake drew from the original, the
    // two would give different values at the end.
    Random deal = Random::Game();
    object.SetScale(2);
    tween::PunchScale(object, Vec3(0.2f), 0.2f);
    Seconds(0.1);
    EXPECT_NEAR(object.Scale().x, 2.2f, kNear);
    Seconds(0.1);
    tween::ShakeScale(object, 0.1f, 0.1f);
    Seconds(0.05);
    // A shake has no fixed direction, so its distance from rest is measured instead of a single
    // axis.
    EXPECT_NEAR(glm::distance(object.Scale(), Vec3(2)), 0.1f, kNear);
    Seconds(0.05);
    EXPECT_EQ(object.Scale(), Vec3(2));
    EXPECT_EQ(Random::Game().Value(), deal.Value());
}

}  // namespace
