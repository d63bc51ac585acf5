/*
 * Lays out the explanation popup from a table of pages, each with a heading, a text and a function
 * that draws its picture. Layout makes as many pages as the table has rows, gives each a stage
 * with a sky gradient and lets the row's function draw on it. Positions in the drawing functions
 * count from the centre of that stage, which is 520 by 324.
 */
#include <array>

#include "framework/ui/wiring.h"
#include "screens/daily/state_daily_challenge_info.h"
#include "theme/cube.h"

namespace {

// The index picks both colour and number, so the two stay matched: 3 gives 2 << 3 = 16, 5 gives 64
// and 6 gives 128.
void AddCube(Object& stage, Vec2 position, int index) {
    Object& cube = kit::Node(stage, {At::Centre, position});
    cube.SetLocalRotation({kit::kCubeTilt.x, 0, 0});
    kit::Cube(cube, 100, palette::Cubes[index], std::to_string(2 << index));
}

void DrawDays(Object& stage) {
    kit::Art(stage, {At::Centre, {0, 0}, {250, 250}}, "calendar");
    kit::Art(stage, {At::Centre, {0, -30}, {120, 120}}, "star");
}

// The sum has to follow the merge rule: two cubes of index 5, 64 each, make one of index 6, 128.
void DrawGoal(Object& stage) {
    AddCube(stage, {-150, 40}, 5);
    kit::Art(stage, {At::Centre, {-76, 40}, {30, 30}}, "icons/plus");
    AddCube(stage, {-2, 40}, 5);
    kit::Art(stage, {At::Centre, {76, 40}, {40, 40}}, "icons/arrow");
    AddCube(stage, {154, 40}, 6);
    render::Shape& bar =
        kit::ProgressBar(stage, {At::Centre, {0, -86}, {400, 52}}, palette::Green, palette::Slate);
    // Matches the label, 3200 / 4000 = 0.8; change both together.
    bar.fill = 0.8f;
    kit::Text(bar.GetObject(), kit::Fill(), "3200/4000", type::Body, palette::White);
}

void DrawObstacles(Object& stage) {
    AddCube(stage, {-106, -80}, 3);
    kit::Art(stage, {At::Centre, {0, -78}, {122, 122}}, "obstacle");
    AddCube(stage, {106, -80}, 3);
    kit::Art(stage, {At::Centre, {96, 80}, {122, 122}}, "obstacle").GetObject().SetLocalRotation({0, 0, -14});
}

void DrawTrophies(Object& stage) {
    kit::Art(stage, {At::Centre, {-160, -26}, {150, 150}}, "trophies/month_04");
    kit::Art(stage, {At::Centre, {160, -26}, {150, 150}}, "trophies/month_12");
    // Added last because it overlaps its neighbours: it reaches 115 to each side, while theirs
    // begin 85 from the centre.
    kit::Art(stage, {At::Centre, {0, 8}, {230, 230}}, "trophies/month_07");
}

struct Page {
    void (*draw)(Object& stage);
    std::string_view heading;
    std::string_view text;
};

// The size is written out, so a new row needs a larger number. A size larger than the rows would
// leave a null draw, which Layout calls without a check.
constexpr std::array<Page, 4> kPages{{
    {DrawDays, "A challenge a day", "Every day has a game of its own. Missed one? Watch a video to play it."},
    {DrawGoal, "Reach the goal", "Merge cubes until you reach the day's score. You can continue only once."},
    {DrawObstacles, "Mind the stones", "Now and then a stone falls into the well. Stones never merge."},
    {DrawTrophies, "Win the trophy", "Complete every day of a month to earn that month's trophy."},
}};

}  // namespace

void StateDailyChallengeInfo::Layout() {
    Object& panel = LayDialog("How to play", 860);
    REFER(HorizontalScrollSnap,
          kit::Pages(panel, {At::Top, {0, -354}, {kit::kDialogWidth, 540}}, kPages.size()));
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        Object& page = *HorizontalScrollSnap->Content().Children()[i];
        render::Shape& stage = kit::Plate(page, {At::Top, {0, -168}, {520, 324}}, palette::SkyTop, 32);
        stage.bottomColor = palette::SkyBottom;
        kPages[i].draw(stage.GetObject());
        kit::Text(page, {At::Top, {0, -384}, {520, 52}}, kPages[i].heading, type::Heading);
        kit::Paragraph(page, {At::Top, {0, -466}, {510, 100}}, kPages[i].text, 27, palette::SoftInk);
    }

    // Both buttons share this spot; OnSelectionPageChanged decides which of them is active.
    const kit::Spot button{At::Bottom, {0, 102}, {360, 112}};
    REFER(ButtonNext, WIRE(kit::Button(panel, button, palette::Violet, "Next"), OnButtonNextClicked));
    REFER(ButtonOk, WIRE(kit::Button(panel, button, palette::Green, "Got it"), OnButtonOKClicked));
}
