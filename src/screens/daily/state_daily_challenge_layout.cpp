/*
 * Builds the daily challenge page: a trophy on rays, a progress pill, a calendar card with two
 * arrows, and a row of play buttons. Layout places the large parts and hands the card and the
 * button row to two helpers. The trophy's picture and several texts are created empty; the members
 * stored here are the handles through which the rest of the screen can fill them in.
 */
#include "ads/ad_placements.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "screens/daily/calendar_item.h"
#include "screens/daily/state_daily_challenge.h"
#include "screens/trophy/trophy_controller.h"

namespace {

constexpr Vec2 kCell{90, 88};
constexpr std::array kWeekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Column 3 is the middle of the card, so the offsets run from (0 - 3) * 90 = -270 to (6 - 3) * 90
// = 270, the same x as the two arrows above.
float ColumnX(int column) {
    return static_cast<float>(column - 3) * kCell.x;
}

}  // namespace

void StateDailyChallenge::Layout() {
    Object& page = LayPage();
    kit::PageTitle(page, "Daily Challenge");
    Object& middle = kit::Node(page, {At::Centre, {0, 0}, {720, 1280}});

    const Vec2 trophyAt{0, 400};
    AddRays(middle, {At::Centre, trophyAt, {290, 290}}, palette::Lilac.WithAlpha(0.3f));
    REFER(TrophyImage, kit::Art(middle, {At::Centre, trophyAt, {220, 220}}, {}));
    // The effect is attached to the picture stored one line earlier, so TrophyImage has to be set
    // first.
    TrophyEffect = &AddUnearnedLook(*TrophyImage);
    LayCalendar(kit::Card(middle, {At::Centre, {0, -84}, {668, 690}}, palette::Paper, 40).GetObject());
    REFER(ProgressText, kit::Pill(middle, {At::Centre, {0, 272}, {150, 48}}, {}, palette::Gold));
    LayPlayButtons(kit::Node(middle, {At::Centre, {0, -504}, {440, 118}}));

    WIRE(kit::IconButton(page, kit::kPageLeftButton, "icons/info"), OnButtonInfoClicked);
    WIRE(kit::CloseButton(page, kit::kPageRightButton), OnButtonCloseClicked);
}

void StateDailyChallenge::LayCalendar(Object& card) {
    REFER(TextCurrent, kit::Text(card, {At::Top, {0, -66}, {440, 56}}, {}, type::Heading));
    REFER(PreviousObject, kit::Node(card, {At::Top, {-270, -60}, {76, 78}}));
    WIRE(kit::IconButton(*PreviousObject, kit::Fill(), "icons/arrow_left", palette::Violet),
         OnButtonPreviousClicked);
    REFER(NextObject, kit::Node(card, {At::Top, {270, -60}, {76, 78}}));
    WIRE(kit::IconButton(*NextObject, kit::Fill(), "icons/arrow_right", palette::Violet),
         OnButtonNextClicked);

    // The header puts Monday in column 0, so the cells below have to be filled with weeks that
    // start on Monday. kWeekdays needs at least kDaysInWeek entries.
    for (int column = 0; column < kDaysInWeek; ++column) {
        kit::Text(card, {At::Top, {ColumnX(column), -126}, {kCell.x, 30}}, kWeekdays[column], 22,
                  palette::SoftInk);
    }
    // Cells fill the grid row by row. With seven columns, index 9 gives row 1 and column 2, which
    // lies at x = -90 and y = -188 - 88 = -276.
    for (int i = 0; i < kCells; ++i) {
        const int row = i / kDaysInWeek;
        Object& cell = kit::Node(
            card, {At::Top, {ColumnX(i % kDaysInWeek), -188 - static_cast<float>(row) * kCell.y}, kCell});
        // Every cell goes under the one name CalendarList, and its index in the list is also its
        // place in the grid.
        wiring::Refer(CalendarList[i], "CalendarList", cell.Add<StateDailyChallengeCalendarItem>());
        CalendarList[i]->Layout();
    }
}

// The three nodes are made with the same default spot, so they lie on top of one another and
// showing two at once would overlap them. All three buttons call OnButtonPlayClicked, so the
// handler can't tell from the call which of them was pressed.
void StateDailyChallenge::LayPlayButtons(Object& row) {
    REFER(PlayGo, kit::Node(row));
    WIRE(kit::Button(*PlayGo, kit::Fill(), palette::Green, "PLAY"), OnButtonPlayClicked);
    REFER(PlayAdGo, kit::Node(row));
    REFER(PlayAdButton, WIRE(AddVideoButton(*PlayAdGo, kit::Fill(), "PLAY"), OnButtonPlayClicked));
    REFER(CompleteGo, kit::Node(row));
    WIRE(kit::Button(*CompleteGo, kit::Fill(), palette::Gold, "Completed", "tick_badge"),
         OnButtonPlayClicked);
}
