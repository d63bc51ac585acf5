/*
 * Tests the line commands that the flow tests are written in: tapping by path, raw presses,
 * waiting, moving the clock, setting preferences and taking shots. Screens are built above the
 * game's own, and a refused command is checked for its reason and for having left frames, clock
 * and preferences as they were. The frame counter is the main witness, since it is 0 after a start
 * and moves only when a command runs frames.
 */
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "support/flow_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Drives screens of its own, laid over whatever the game shows.
class Driving : public FlowTest {
protected:
    void SetUp() override { Start(); }

    // The high default order puts the screen over the game's; a test that needs a cover passes a
    // higher one.
    static Object& Screen(std::string name, int order = 1'000'000) {
        Object& screen = Scenes::Survivors().AddChild(std::move(name));
        screen.Add<ui::Canvas>(order);
        return screen;
    }

    // The distance from the top doubles as the button's identity, being what a click records.
    ui::Button& Button(Object& parent, std::string name, float down = 200) {
        Object& object = parent.AddChild(std::move(name));
        object.Place(At::Top, {0, -down}, {200, 100});
        auto& button = object.Add<ui::Button>();
        button.Clicked.Add(object, [this, down] { clicks.push_back(down); });
        return button;
    }

    std::vector<float> clicks;
};

TEST_F(Driving, ARefusedTapSaysWhyAndMakesNoTouch) {
    Object& screen = Screen("Test");
    Button(screen, "Inactive").GetObject().SetActive(false);
    Button(screen, "Faded").GetObject().Add<ui::Group>().opacity = 0;
    // A negative distance puts the button above the top edge of the screen.
    Button(screen, "Outside", -500);
    Button(screen, "Grey").SetInteractable(false);
    Button(screen, "Under");
    // Lies at the same spot as the buttons below it, yet only Under is reported as covered: being
    // hidden or not interactable is the reason given first.
    Button(Screen("Above", 2'000'000), "Lid");
    Object& closed = Screen("Closed");
    Button(closed, "Button");
    closed.Get<ui::Canvas>()->SetEnabled(false);
    screen.AddChild("Picture");

    const std::pair<const char*, const char*> cases[] = {
        {"Test/Inactive", "is hidden"},       {"Test/Faded", "is hidden"},
        {"Test/Outside", "is hidden"},        {"Closed/Button", "is hidden"},
        {"Test/Grey", "is not interactable"}, {"Test/Under", "is covered by Above/Lid"},
        {"Test/Picture", "is not a control"}, {"Test/Nothing", "does not exist"},
        {"Test/Under[1]", "does not exist"},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_THAT(Refused(fmt::format("tap {}", path)), HasSubstr(reason));
    EXPECT_EQ(Time::Frame(), 0);

    // The index 0 names the same button as no index at all.
    Tap("Above/Lid[0]");
    EXPECT_EQ(clicks.size(), 1);
    // The tap takes two frames, and the refusals before it took none.
    EXPECT_EQ(Time::Frame(), 2);
}

TEST_F(Driving, ATapCountsOnlyShownNamesakesAndScrollsToThem) {
    Object& viewport = Screen("Test").AddChild();
    viewport.Place(At::Centre, Vec2(0), {600, 400});
    viewport.Add<ui::Mask>();
    Object& content = viewport.AddChild();
    auto& view = viewport.Add<ui::ScrollView>(content, ui::ScrollView::Axis::Vertical, 4000.f);
    // The row at 1000 is inactive and is left out of the count, so indices 0, 1 and 2 are the rows
    // at 100, 2000 and 3000.
    for (const float down : {100, 1000, 2000, 3000})
        Button(content, "Row", down).GetObject().SetActive(down != 1000);

    Tap("Test/Row[2]");
    Tap("Test/Row[1]");
    Tap("Test/Row");
    EXPECT_THAT(clicks, ElementsAre(3000, 2000, 100));

    const float position = view.Position();
    // Stretched over the whole screen, the lid covers the row wherever it is scrolled to. The
    // refusal must leave the list where it was.
    Button(Screen("Above", 2'000'000), "Lid").GetObject().Stretch();
    EXPECT_THAT(Refused("tap Test/Row[2]"), HasSubstr("is covered"));
    EXPECT_EQ(view.Position(), position);
}

TEST_F(Driving, RectsAndPointsCountFromTheTopLeftOfATallDisplayToo) {
    // SetUp has already started the game, so the new size needs a second start to take effect.
    setup.size = {1080, 2400};
    Start();
    Button(Screen("Test"), "Button");
    // Coordinates are 720 wide whatever the pixels: a button of 200 centred on 360 starts at 260,
    // and one of 100 centred 200 down starts at 150.
    EXPECT_EQ(Do("ui")["objects"].back(),
              Json::parse(R"({"path":"Test/Button","rect":[260,150,200,100],"interactable":true})"));
    // The first pair lies one unit inside opposite corners and clicks; the second lies one unit
    // above the top edge and does not.
    for (const char* line : {"press 261 151", "release 459 249", "press 261 149", "release 261 149"})
        Do(line);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Driving, AMalformedLineIsRefusedAndChangesNothing) {
    const DateTime before = DateTime::UtcNow();
    // Among these, 2147483648 is one more than a 32-bit int holds, 1e40 is too large for a float,
    // and the long run of brackets nests 100,000 deep. The last line gives its length so that the
    // null character stays inside the string.
    for (const std::string& line : Names{"",
                                         " \t",
                                         "dance",
                                         "wait",
                                         "wait -1",
                                         "wait nan",
                                         "wait inf",
                                         "wait 1e999",
                                         "wait 1s",
                                         "wait 1 2",
                                         "tap",
                                         "tap /",
                                         "tap Home/[",
                                         "press 1",
                                         "press 1e40 0",
                                         "key",
                                         "key F13",
                                         "key A B",
                                         "type",
                                         "clock 1e300",
                                         "network",
                                         "network maybe",
                                         "pref",
                                         "pref k {",
                                         "pref k true",
                                         "pref k 1.5",
                                         "pref k 2147483648",
                                         "pref k \"\xff\"",
                                         "pref k " + std::string(100'000, '['),
                                         "quit now",
                                         std::string("wait\0 1", 7)}) {
        EXPECT_NE(Refused(line), "");
    }
    EXPECT_EQ(Time::Frame(), 0);
    // The clock stands still between frames, so the two times can be compared exactly.
    EXPECT_EQ(DateTime::UtcNow(), before);
    EXPECT_EQ(Pref("k"), nullptr);
}

TEST_F(Driving, AShotRunsNoFrameAndOneThatCannotBeWrittenIsOnlyRefused) {
    const auto file = folder.Path() / "a shot.png";
    // The folder in this path is the name of the shot itself, which does not exist yet, so the
    // file cannot be created.
    Refused(fmt::format("shot {}", (file / "below.png").string()));
    // The name has a space in it, so the path must be read to the end of the line.
    Do(fmt::format("shot {}", file.string()));
    EXPECT_GT(file_size(file), 0);
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(Driving, TheCalendarMovesWithFramesAndLeapsAndGoesOnAfterARestart) {
    SetNow(2024, 2, 28, 23);
    Do("clock 3599");
    // The leap reached 23:59:59, and one second of frames carries it over midnight into the leap
    // day.
    Wait(1);
    Start();
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 2, 29));
    // That is more than 12,000 years in seconds, and the calendar stops in its last year instead
    // of overflowing.
    Do("clock 400000000000");
    EXPECT_EQ(DateTime::UtcNow().Year(), 9999);
}

}  // namespace
