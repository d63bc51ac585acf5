/*
 * Builds one day cell of the month grid and repaints it from a Day. Layout has to run first, since
 * Show writes through the pointers that it fills; a tap goes out through OnClickEvent, with the
 * cell itself as the argument.
 */
#include "screens/daily/calendar_item.h"

#include <algorithm>

#include "framework/ui/wiring.h"

void StateDailyChallengeCalendarItem::Layout() {
    constexpr float kRadius = 22;
    REFER(ButtonSelect, WIRE(kit::Tappable(GetObject(), kit::Fill()), OnButtonClicked));
    Object& cell = ButtonSelect->GetObject();
    const kit::Spot face = kit::Fill({7, 6});

    REFER(FillObject, kit::Plate(cell, face, palette::Sand, kRadius).GetObject());
    REFER(ImageFill, kit::Plate(*FillObject, kit::Fill(), palette::Green.Lighter(0.5f), kRadius));
    ImageFill->fillFrom = render::Image::FillFrom::Bottom;
    REFER(CompleteObject, kit::Plate(cell, face, palette::Gold, kRadius).GetObject());

    // The ring's insets are 4 smaller than the face's on both axes, so a radius larger by 4 keeps
    // the corners concentric.
    render::Shape& ring = kit::Plate(cell, kit::Fill({3, 2}), palette::Violet, kRadius + 4);
    ring.border = 6;
    REFER(SelectObject, ring.GetObject());
    SelectObject->SetSiblingIndex(1);
    kit::Art(*CompleteObject, {At::TopRight, {-7, -7}, {30, 30}}, "tick_badge");
    REFER(DateText, kit::Text(cell, face, {}, 32));
}

void StateDailyChallengeCalendarItem::Show(const Day& day) {
    GetObject().SetActive(true);
    ButtonSelect->SetInteractable(!day.future);
    SelectObject->SetActive(day.selected);
    CompleteObject->SetActive(day.progress >= day.goal);
    DateText->SetText(std::to_string(day.number));
    DateText->SetColor(day.future ? DateDisableColor : day.selected ? DateSelectedColor : DateNormalColor);
    FillObject->SetActive(day.progress >= 0);
    // 3200 of 4000 fills 0.8; the -1 of an unplayed day clamps to 0.
    ImageFill->fill = std::clamp(static_cast<float>(day.progress) / static_cast<float>(day.goal), 0.f, 1.f);
}

void StateDailyChallengeCalendarItem::OnButtonClicked() {
    if (OnClickEvent) OnClickEvent(*this);
}
