/*
 * Feeds raw input events to widgets built in code and checks which of them gets the touch, the
 * wheel or the key. The fixture owns a canvas of order 0 and counts clicks and releases, so a test
 * reads its outcome from two integers. Send runs one frame per event and Drag is built on Send, so
 * the number of frames given to a drag sets its speed.
 */
#include "engine/core/input.h"

#include "engine/core/object.h"
#include "engine/render/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

using Kind = InputEvent::Kind;

namespace {

class Touches : public EngineTest {
protected:
    static Object& Child(Object& parent, Vec2 position, Vec2 size) {
        Object& child = parent.AddChild();
        child.Place(At::Centre, position, size);
        return child;
    }

    ui::Button& CountingButton(Object& parent, Vec2 position, Vec2 size = {100, 100}) {
        auto& button = Child(parent, position, size).Add<ui::Button>();
        button.Clicked.Add(button, [this] { ++clicks; });
        button.Released.Add(button, [this] { ++releases; });
        return button;
    }

    void Send(InputEvent event) {
        Input::Push(std::move(event));
        Frames(1);
    }

    // With frames at 0 the loop is skipped, so nothing is divided by zero and the drag is a plain
    // press and release.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Send({Kind::Press, from});
        for (int i = 1; i <= frames; ++i)
            Send({Kind::Move, glm::mix(from, to, static_cast<float>(i) / frames)});
        Send({Kind::Release, to});
    }

    ui::Canvas& canvas = Object::Create().Add<ui::Canvas>(0);
    // Initialised from canvas, so it must stay declared after it.
    Object& screen = canvas.GetObject();
    int clicks = 0;
    int releases = 0;
};

TEST_F(Touches, TheTopmostAreaThatIsReallyThereTakesThePress) {
    ui::Button& small = CountingButton(screen, {0, 0}, {20, 20});
    // The button is 10 units from centre to edge but takes touches further out, past 43 and short
    // of 45.
    EXPECT_EQ(ui::AreaAt({43, -43}), &small);
    EXPECT_EQ(ui::AreaAt({45, 0}), nullptr);

    Object& above = Object::Create().Add<ui::Canvas>(1).GetObject();
    Object& window = Child(above, {0, 0}, {20, 20});
    ui::Button& cover = CountingButton(window, {0, 0});
    EXPECT_EQ(ui::AreaAt({30, 0}), &cover);
    // The cover overhangs its 20 unit window by 40 on either side. Masked, it loses the point at
    // 30, which falls to the small button's widened area.
    window.Add<ui::Mask>();
    EXPECT_EQ(ui::AreaAt({30, 0}), &small);
    above.Add<ui::Group>().takesTouches = false;
    EXPECT_EQ(ui::AreaAt({0, 0}), &small);
}

TEST_F(Touches, EveryPressIsReleasedButOnlyOneThatEndsOnAUsableButtonClicks) {
    ui::Button& button = CountingButton(screen, {0, 0});
    Drag({0, 0}, {30, 0}, 1);
    EXPECT_EQ(clicks, 1);

    Drag({0, 0}, {200, 0}, 1);
    Send({Kind::Press});
    Send({Kind::Cancel});
    Send({Kind::Press});
    canvas.SetEnabled(false);
    Send({Kind::Release});
    canvas.SetEnabled(true);
    button.SetInteractable(false);
    // The fifth press: a button that is not interactable still reports its release, but no click.
    Drag({0, 0}, {0, 0}, 0);
    EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 5));
}

TEST_F(Touches, AListTakesOverADragGlidesOnAndComesToRestInsideItsRange) {
    Object& viewport = Child(screen, {0, 0}, {400, 400});
    auto& list = viewport.Add<ui::ScrollView>(viewport.AddChild(), ui::ScrollView::Axis::Vertical, 1000);
    const ui::Button& row = CountingButton(list.Content(), {0, 200});

    Drag({0, -100}, {0, 0}, 5);
    const float letGoAt = list.Position();
    Seconds(3);
    // The press landed on the row, which is released once, but the list took the drag over and no
    // click follows.
    EXPECT_EQ(std::pair(clicks, releases), std::pair(0, 1));
    EXPECT_GT(list.Position(), letGoAt + 100);

    Drag({0, -190}, {0, 600}, 5);
    Seconds(3);
    // Content of 1000 in a viewport of 400 leaves a range of 0 to 600, and the drag pulled past
    // its end.
    EXPECT_EQ(list.Position(), 600);
    Send({.kind = Kind::Wheel, .wheel = 1});
    EXPECT_LT(list.Position(), 600);
    list.Reveal(row.GetObject());
    EXPECT_EQ(row.GetObject().WorldRect().max.y, 200);
}

TEST_F(Touches, PagesTurnOneAtATimeAndStartOverWhenShownAgain) {
    Object& viewport = Child(screen, {0, 0}, {400, 400});
    auto& pages = viewport.Add<ui::PagedView>(viewport.AddChild(), 3);
    // One unit a frame for 40 frames is too little to turn the page.
    Drag({100, 0}, {60, 0}, 40);
    EXPECT_EQ(pages.Page(), 0);
    Drag({190, 0}, {-190, 0}, 3);
    Seconds(2);
    EXPECT_EQ(std::pair(pages.Page(), pages.Position()), std::pair(1, 400.f));

    viewport.SetActive(false);
    viewport.SetActive(true);
    EXPECT_EQ(std::pair(pages.Page(), pages.Position()), std::pair(0, 0.f));
}

TEST_F(Touches, AFieldEditsByCharactersAndKeepsItsKeysToItself) {
    Object& box = Child(screen, {0, 0}, {400, 90});
    auto& label = Child(box, {0, 0}, {400, 90}).Add<render::Label>();
    auto& field = box.Add<ui::TextField>(label, label.GetObject().AddChild(), box.AddChild());
    field.maxLength = 4;
    Drag({0, 0}, {0, 0}, 0);

    // The newline and the invalid byte are dropped, and c would be a fifth character where 4 are
    // allowed.
    Send({.kind = Kind::Text, .text = "a\n\xFFé日bc"});
    EXPECT_EQ(field.Text(), "aé日b");
    Send({.kind = Kind::Key, .key = Key::Left});
    Send({.kind = Kind::Key, .key = Key::Backspace});
    EXPECT_FALSE(Input::WentDown(Key::Backspace));
    field.secret = true;
    Send({.kind = Kind::Text, .text = "x"});
    EXPECT_EQ(field.Text(), "aéxb");
    EXPECT_EQ(label.Text(), "••••");

    canvas.SetEnabled(false);
    Frames(1);
    // With its canvas disabled the field no longer claims keys, so Escape gets through.
    Send({.kind = Kind::Key, .key = Key::Escape});
    EXPECT_TRUE(Input::WentDown(Key::Escape));
    Send({.kind = Kind::Key, .key = LetterKey('A')});
    EXPECT_FALSE(Input::WentDown(LetterKey('A'))) << "letters are for debug runs";
}

}  // namespace
