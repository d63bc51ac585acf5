/*
 * Runs objects, components, routines and scene loads frame by frame and compares the order of what
 * happens. A Witness writes each step of its life into a diary, which the tests read and empty
 * between stages. Frames() and Seconds() move the engine on, and 24 frames make 0.4 seconds, so
 * timings come out exact. Much of this is about ownership: work tied to an object must stop when
 * the object goes.
 */
#include "engine/core/dispatcher.h"
#include "engine/core/event.h"
#include "engine/core/scenes.h"
#include "engine/core/workers.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

/// Writes down every step that it is given.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}

private:
    void OnCreate() override { _diary.push_back("create"); }
    void OnEnabled() override { _diary.push_back("enabled"); }
    void OnDisabled() override { _diary.push_back("disabled"); }
    void OnStart() override { _diary.push_back("start"); }
    void OnFrame() override { _diary.push_back("frame"); }
    void OnAppPause(bool paused) override { _diary.push_back(paused ? "pause" : "resume"); }
    void OnDestroy() override { _diary.push_back("destroy"); }

    Diary& _diary;
};

// Never ends by itself. The routine's frame holds a share of the counter, so use_count() shows
// whether that frame still exists.
Routine CountEvery(Wait wait, std::shared_ptr<int> count) {
    while (true) {
        co_await wait;
        ++*count;
    }
}

// The wait splits the build over two frames, so a load can be observed while it is half done.
Routine BuildInTwoSlices(Diary& diary) {
    Object::Create("first").Add<Witness>(diary);
    co_await NextFrame();
    Object::Create("second");
}

// The diary is a base so that it outlives the engine, whose last act is to write in it.
struct WithDiary {
    Diary diary;
};

class Scene : protected WithDiary, public EngineTest {
protected:
    Scene() {
        Scenes::Define({[this] { return BuildInTwoSlices(diary); }});
    }

    // Empties the diary as it returns it, so that the next check sees new steps only.
    Diary TakeDiary() { return std::exchange(diary, {}); }
};

TEST_F(Scene, StepsFollowTheObjectsLife) {
    Object& parent = Object::Create();
    const Handle<Witness> witness = parent.AddChild().Add<Witness>(diary);
    Frames(1);
    host->SetPaused(true);
    host->SetPaused(false);
    EXPECT_THAT(TakeDiary(), ElementsAre("create", "enabled", "start", "frame", "pause", "resume"));

    parent.SetActive(false);
    Frames(1);
    parent.SetActive(true);
    parent.Destroy();
    // Destroy() leaves the object whole until the coming frame. That is why one more "frame" is
    // written before "disabled" and "destroy". "start" does not come again after reactivation.
    EXPECT_TRUE(witness);
    Frames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("disabled", "enabled", "frame", "disabled", "destroy"));

    Object::Create().Add<Witness>(diary);
    // The new component reuses the memory of the old one, and the old handle must not take it for
    // its own.
    EXPECT_FALSE(witness) << "the slot has a new tenant";
}

TEST_F(Scene, ABackgroundLoadStaysDormantUntilItIsReleased) {
    const Handle<Object> old = Object::Create();
    Scenes::LoadInBackground(0);
    Frames(10);
    // Ten frames are ample for both slices, yet nothing may be created, found or removed before
    // the release.
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THAT(Scenes::FindAll<Witness>(), IsEmpty());
    EXPECT_TRUE(old);

    Scenes::ReleaseActivation();
    Frames(1);
    EXPECT_THAT(diary, ElementsAre("create", "enabled", "start"));
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    EXPECT_FALSE(old);
}

TEST_F(Scene, PendingWorkDiesWithItsOwnerAcrossAReloadAndASurvivorsGoesOn) {
    for (const bool survives : {false, true}) {
        Object& owner = Object::Create();
        // The second round marks the owner to outlive the load, so the same work must then go on.
        if (survives) owner.Survive();
        const Owner handle = owner;
        const auto resumed = std::make_shared<int>();
        int called = 0;
        Event<> event;
        event.Add(owner, [&] { ++called; });
        // The three ways to call back, the event, the wrapped function and the post from a worker,
        // each add one. That makes 3 for a survivor and 0 otherwise.
        const auto callback = Owned(owner, [&] { ++called; });
        Routines::Start(owner, CountEvery(RealSeconds(0.1), resumed));
        Workers::Run(
            [&called, handle](std::stop_token) { Dispatcher::Post(handle, [&called] { ++called; }); });

        Scenes::Load(0);
        Frames(6);
        event();
        callback();

        EXPECT_EQ(called, survives ? 3 : 0);
        EXPECT_EQ(*resumed, survives ? 1 : 0);
        // One share belongs to the test and the second to a routine that is still running.
        EXPECT_EQ(resumed.use_count(), survives ? 2 : 1) << "a dead routine's frame is freed";
    }
}

TEST_F(Scene, RoutinesWaitOnTheirOwnClock) {
    Object& owner = Object::Create();
    const auto real = std::make_shared<int>(), game = std::make_shared<int>(),
               frames = std::make_shared<int>();
    Routines::Start(owner, CountEvery(RealSeconds(0.4f), real));
    Routines::Start(owner, CountEvery(GameSeconds(0.4f), game));
    const RoutineId everyFrame = Routines::Start(owner, CountEvery(NextFrame(), frames));
    // A scale of 0 stops game time, while real time and frames go on.
    Time::SetScale(0);
    Frames(23);
    EXPECT_EQ(*real, 0);
    everyFrame.Stop();
    Frames(1);
    // 0.4 seconds are 24 frames: the real clock fires on the 24th, and the frame counter was
    // stopped after 23.
    EXPECT_EQ(std::tuple(*real, *game, *frames), std::tuple(1, 0, 23));
    EXPECT_FALSE(everyFrame.IsRunning());

    Time::SetScale(1);
    Frames(24);
    EXPECT_EQ(std::tuple(*real, *game), std::tuple(2, 1));
}

TEST_F(Scene, AHoldStopsTheGameButNotTheSystem) {
    const auto game = std::make_shared<int>(), system = std::make_shared<int>();
    Witness& witness = Object::Create().Add<Witness>(diary);
    witness.Run(CountEvery(RealSeconds(0.5), game));
    Routines::Start(Scenes::System(), CountEvery(RealSeconds(0.5), system));
    Dispatcher::Post(witness, [this] { diary.push_back("posted"); });
    TakeDiary();

    Scenes::SetHeld(true);
    // Two half seconds pass for the system's routine. The game's routine, the posted call and the
    // component's start all wait until the hold ends.
    Seconds(1);
    EXPECT_THAT(diary, IsEmpty());
    Scenes::SetHeld(false);
    Frames(1);
    EXPECT_THAT(diary, ElementsAre("posted", "start", "frame"));
    EXPECT_EQ(std::tuple(*game, *system), std::tuple(0, 2));
}

TEST_F(Scene, AFailingRoutineIsLoggedAndEnds) {
    // The lambda captures nothing, because a coroutine's frame does not keep the captures of a
    // lambda that is gone.
    const auto fail = []() -> Routine {
        co_await NextFrame();
        throw std::out_of_range("no such cube");
    };
    const RoutineId routine = Routines::Start(Object::Create(), fail());
    Frames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(errors, ElementsAre("std::out_of_range: no such cube"));
}

TEST_F(Scene, ACopyIsCreatedOnlyOnceItIsWhole) {
    Object& original = Object::Create("coin").Build([this](Object& coin) {
        coin.Add<Witness>(diary);
        diary.push_back("built");
    });
    original.SetLocalPosition({1, 2, 3});
    original.SetActive(false);
    TakeDiary();

    const Object& copy = original.Copy();
    // "create" comes after "built", so the component finds its object complete. The copy is
    // inactive like its original, so "enabled" does not follow.
    EXPECT_THAT(diary, ElementsAre("built", "create"));
    EXPECT_EQ(copy.Name(), "coin");
    EXPECT_EQ(copy.WorldPosition(), Vec3(1, 2, 3));
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndKeepTheirPlaceUnderANewParent) {
    Object& panel = Object::Create();
    panel.Place(At::Centre, {100, 0}, {400, 200});
    Object& corner = panel.AddChild();
    corner.Place(At::TopRight, {-30, -10}, {60, 20});
    Object& inner = panel.AddChild();
    inner.Stretch({10, 20});

    panel.SetSize({600, 200});
    panel.SetScale(2);
    // The panel's right top corner is at (100 + 300 * 2, 100 * 2) = (700, 200). The offset,
    // doubled, puts the centre at (640, 180), and the size becomes 120 by 40.
    EXPECT_EQ(corner.WorldRect(), (Box{{580, 160}, {700, 200}}));
    // The margins count on both sides, before scaling: 600 - 2 * 10 and 200 - 2 * 20.
    EXPECT_EQ(inner.Size(), Vec2(580, 160));

    corner.SetParent(&inner);
    EXPECT_EQ(corner.WorldPosition(), Vec3(640, 180, 0));
    panel.SetLocalRotation({0, 0, -90});
    EXPECT_NEAR(corner.WorldRotation().z, 270, 1e-3);
    // Seen from the panel's centre at (100, 0), the corner is at (540, 180). A quarter turn
    // clockwise takes that to (180, -540).
    EXPECT_NEAR(corner.WorldPosition().y, -540, 1e-2);
}

}  // namespace
