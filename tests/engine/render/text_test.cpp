/*
 * Checks text layout, first on bare TextLayout objects and then on a Label drawn to the screen.
 * Set lays out a string, and Lines turns the resulting glyphs back into strings, so that a test
 * can compare line breaks and cuts directly. The label tests measure the lit pixels of a capture,
 * or ask for caret positions, after changing the label or its node.
 */
#include <utility>

#include "engine/core/object.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/text/label.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace render {
namespace {

using testing::ElementsAre;

TextLayout Set(std::string_view text, TextStyle style = {}, Vec2 room = Vec2(0)) {
    TextLayout layout;
    layout.Set(text, style, room);
    return layout;
}

/// The lines as they are shown. The text must be ASCII.
std::vector<std::string> Lines(std::string_view text, TextStyle style = {}, Vec2 room = Vec2(0)) {
    const TextLayout layout = Set(text, style, room);
    const GlyphId ellipsis = Fonts::Shape("…").front().id;
    std::vector<std::string> lines;
    float x = INFINITY;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // Within a line each glyph starts further right than the last, so one that does not opens
        // a new line. Starting from INFINITY makes the first glyph open the first line.
        if (glyph.before <= std::exchange(x, glyph.before)) lines.emplace_back();
        // One byte is taken per glyph, which is why the text must be ASCII. The ellipsis stands
        // for no byte of the text, so its glyph is recognised by id.
        lines.back() += glyph.id == ellipsis ? "…" : text.substr(glyph.byte, 1);
    }
    return lines;
}

TEST(TextLayout, ShrinksBeforeItCutsShort) {
    const std::string_view text = "Daily Challenge";
    const float width = Set(text).Bounds().Size().x;
    // The default size is 32, so seven tenths of the width brings it to 22.4 with the text still
    // whole.
    EXPECT_FLOAT_EQ(Set(text, {}, {width * 0.7f, 100}).Size(), 32 * 0.7f);
    EXPECT_THAT(Lines(text, {}, {width * 0.7f, 100}), ElementsAre(text));
    EXPECT_FLOAT_EQ(Set(text, {}, {width, 16}).Size(), 16);

    // A leastShrink of 1 rules out shrinking, which leaves cutting as the way to fit.
    EXPECT_THAT(Lines(text, {.leastShrink = 1}, {width * 0.5f, 100}), ElementsAre("Daily…"));
    EXPECT_THAT(Lines(text, {}, {1, 1}), ElementsAre("…"));
}

TEST(TextLayout, BreaksLines) {
    const TextStyle left{.align = At::Left, .wrap = true, .leastShrink = 1}, centred{.wrap = true};
    const std::string_view text = "1111 2222 3333 4444";
    EXPECT_THAT(Lines(text, left, {300, 200}), ElementsAre("1111 2222 3333", "4444"));
    // In the same room, left-aligned text fills the first line as far as it can, while centred
    // text is split evenly.
    EXPECT_THAT(Lines(text, centred, {300, 200}), ElementsAre("1111 2222", "3333 4444"));
    // The height of 80 holds two lines, so the rest of the text gives way to an ellipsis.
    EXPECT_THAT(Lines(text, left, {130, 80}), ElementsAre("1111", "2222…"));
    // A word wider than the room is broken inside when it may not shrink.
    EXPECT_THAT(Lines("123456789", left, {130, 200}), ElementsAre("123456", "789"));
    EXPECT_THAT(Lines("123456789", centred, {130, 200}), ElementsAre("123456789")) << "it shrinks first";
    EXPECT_THAT(Lines("12\n34"), ElementsAre("12", "34"));
}

TEST(TextLayout, TagsNestAndAnythingElseIsText) {
    const TextLayout layout = Set("a<size=50%><color=#FF0000>b<size=64>c</size>d</size><voffset=0.5em>e");
    const auto glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    // 50% of 32 is 16. Closing the inner size returns to 16 and closing the outer one to 32.
    const float sizes[] = {32, 16, 64, 16, 32};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].size, sizes[i]);
        // The colour is never closed, so it lasts from the second glyph to the end.
        EXPECT_EQ(glyphs[i].color, i == 0 ? std::nullopt : std::optional(Color{1, 0, 0}));
        // Half an em at size 32 lifts the last glyph by 16.
        EXPECT_FLOAT_EQ(glyphs[i].origin.y - glyphs[0].origin.y, i == 4 ? 16 : 0);
    }

    // Unknown, malformed and unopened tags all stay visible as typed.
    for (const auto text : {"a<b", "<>", "<b>x</b>", "<size=0>", "<size=nan>", "<color=#12345G>", "</size>"})
        EXPECT_THAT(Lines(text), ElementsAre(text));
    EXPECT_THAT(Lines("<size=9>a\nb", {.plain = true}), ElementsAre("<size=9>a\nb"));
}

TEST(TextLayout, IsTheSameAtAnyScaleAndKeepsDigitsStill) {
    const TextLayout large = Set("131072", {.size = 52}, {78, 78});
    const TextLayout small = Set("131072", {.size = 0.52f}, {0.78f, 0.78f});
    // The second layout is the first divided by 100, so its positions must match after scaling
    // back.
    EXPECT_NEAR(small.Glyphs().back().origin.x * 100, large.Glyphs().back().origin.x, 0.01f);
    EXPECT_EQ(Set("1111").Bounds(), Set("7470").Bounds());
}

TEST(TextLayout, TakesAnyScriptAndAnyBytes) {
    const TextLayout hebrew = Set("a שלום b");
    // Glyphs come in the order of the text: 2 to 5 are the Hebrew letters and 7 is the "b". The
    // first Hebrew letter must stand to the right of the last.
    EXPECT_GT(hebrew.Glyphs()[2].origin.x, hebrew.Glyphs()[5].origin.x);
    EXPECT_GT(hebrew.Glyphs()[7].origin.x, hebrew.Glyphs()[2].origin.x);
    // The length is given because the bytes contain a zero. Each of the four invalid or odd bytes
    // gets a glyph.
    EXPECT_EQ(Set(std::string_view("\xFF\0\xE2\x82", 4), {.plain = true}).Glyphs().size(), 4u);
}

class LabelTest : public EngineTest {
protected:
    LabelTest() {
        canvas.Add<ui::Canvas>(0);
        canvas.Add<Shape>(Color{0, 0, 0});
        node.Place(At::Centre, {0, 0}, {400, 200});
    }

    /// The box around what is lit on the screen.
    Box Ink() const {
        const Bitmap shot = Screen::Capture();
        // Starts inside out so that the first lit pixel sets both corners; it stays that way if
        // nothing is lit.
        Box ink{Vec2(INFINITY), Vec2(-INFINITY)};
        for (int y = 0; y < shot.size.y; ++y) {
            for (int x = 0; x < shot.size.x; ++x) {
                // Takes the pixel's centre, measured from the middle of the shot with y upwards.
                // The result is in pixels, which the tests compare with canvas units.
                const Vec2 point = (Vec2(x, y) + 0.5f - Vec2(shot.size) / 2.f) * Vec2(1, -1);
                if (shot.At(x, y).r > 127) ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
            }
        }
        return ink;
    }

    // The order of these three matters, as each is made from the one before it.
    Object& canvas = Object::Create();
    Object& node = canvas.AddChild();
    Label& label = node.Add<Label>("HH", TextStyle{.size = 100});
};

TEST_F(LabelTest, CentresItsCapitalsAndFollowsEveryChange) {
    EXPECT_LT(glm::length(Ink().Centre()), 1);
    EXPECT_NEAR(Ink().Size().y, 100 * Fonts::kCapHeight, 1.5);
    // Refers to the second of the two captures above, which found its glyphs already uploaded.
    EXPECT_EQ(Screen::LastCounts().uploads, 0) << "the same glyphs were rasterised again";

    label.style.align = At::Left;
    EXPECT_NEAR(Ink().min.x, -200, 10);
    label.SetText("HHHH");
    EXPECT_GT(Ink().max.x, 50);
    node.SetSize({200, 200});
    // At full size the four letters were over 250 wide, so they must have shrunk to reach both
    // sides of the 200 wide node.
    EXPECT_NEAR(Ink().max.x, 100, 10);
}

TEST_F(LabelTest, CaretsStandBetweenCharacters) {
    label.style.plain = true;
    label.SetText("fié ");
    // Byte 3 is left out because it lies inside the two-byte "é". Three units to the right of a
    // caret, that caret is still the nearest.
    for (const std::size_t byte : {0, 1, 2, 4, 5}) EXPECT_EQ(label.CaretNear(label.CaretX(byte) + 3), byte);
    EXPECT_EQ(label.CaretX(0), label.TextBounds().min.x);
    // The trailing space counts towards the bounds, so the last caret stands after it.
    EXPECT_NEAR(label.CaretX(5), label.TextBounds().max.x, 0.01f);
    label.SetText("");
    EXPECT_EQ(label.CaretX(0), 0);
    EXPECT_EQ(label.CaretNear(50), 0u);
}

}  // namespace
}  // namespace render
