/*
 * Lays out the trophy page: a year with an arrow on either side, and a grid of twelve months
 * below. Each place in the grid gets a dim niche and, at the same spot, a StateTrophyItem that
 * lays out its own card. Pictures, names and numbers start empty and are filled in by SetMonth and
 * SetProgress.
 */
#include "framework/ui/wiring.h"
#include "screens/trophy/state_trophy.h"

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kNiche{208, 222};
// The distance between centres, which leaves gaps of 14 across and 12 down between niches.
constexpr Vec2 kPitch{222, 234};

}  // namespace

void StateTrophyItem::Layout() {
    Object& card = kit::Card(GetObject(), kit::Fill(), palette::Slate).GetObject();
    REFER(IconImage, kit::Art(card, {At::Top, {0, -86}, {150, 150}}, {}));
    IconEffect = &AddUnearnedLook(*IconImage);
    REFER(NameText, kit::Text(card, {At::Bottom, {0, 34}, {186, 34}}, {}, 26, palette::White));
    REFER(ProgressText, kit::Pill(card, {At::TopRight, {-46, -22}, {84, 34}}, {}));
    // The pill around the label, so hiding it takes away the background along with the text.
    REFER(ProgressObject, *ProgressText->GetObject().Parent());
    // Shares the top right corner with the progress pill, which works because SetProgress never
    // shows both.
    REFER(CompleteObject, kit::Art(card, {At::TopRight, {-26, -26}, {48, 48}}, "tick_badge").GetObject());
}

void StateTrophy::Layout() {
    Object& page = LayPage();
    kit::PageTitle(page, "Trophies");
    REFER(TrophyGo, kit::Node(page, {At::Centre, {0, 0}, {720, 1280}}));

    constexpr float kYearY = 462;
    REFER(YearText, kit::Pill(*TrophyGo, {At::Centre, {0, kYearY}, {220, 68}}, {}));
    // The arrow sits in a node of its own, and ReloadTrophyUI switches the node.
    REFER(PreviousObject, kit::Node(*TrophyGo, {At::Centre, {-170, kYearY}, {76, 78}}));
    WIRE(kit::IconButton(*PreviousObject, kit::Fill(), "icons/arrow_left", palette::Violet),
         OnButtonPreviousClicked);
    REFER(NextObject, kit::Node(*TrophyGo, {At::Centre, {170, kYearY}, {76, 78}}));
    WIRE(kit::IconButton(*NextObject, kit::Fill(), "icons/arrow_right", palette::Violet),
         OnButtonNextClicked);

    for (int i = 0; i < TrophyController::kMonths; ++i) {
        // Columns run from -1 to 1 and rows go down from 0. Item 5, June, gets (1, -1) and so
        // stands at (222, 60); the last row is at y -408.
        const Vec2 place(i % kColumns - 1, -(i / kColumns));
        const kit::Spot spot{At::Centre, Vec2(0, 294) + place * kPitch, kNiche};
        // An empty niche shows where a month is hidden.
        Object& niche = kit::Plate(*TrophyGo, spot, palette::Well.WithAlpha(0.4f)).GetObject();
        kit::Art(niche, kit::Fill({66, 66}), "icons/star", palette::Slate.WithAlpha(0.5f));
        wiring::Refer(TrophyList[i], "TrophyList", kit::Node(*TrophyGo, spot).Add<StateTrophyItem>());
        // Called by hand, since SetMonth and SetProgress write to the picture and labels that it
        // creates.
        TrophyList[i]->Layout();
    }
    kit::Paragraph(*TrophyGo, {At::Centre, {0, -572}, {560, 72}},
                   "Complete every daily challenge of a month to earn its trophy", 24, palette::Lilac);
    WIRE(kit::CloseButton(page, kit::kPageRightButton), OnButtonCloseClicked);
}
