/*
 * Builds the whole screen of the pass once, with empty texts and each alternative look in place,
 * and keeps pointers to the parts that change later. Layout makes the scrolling list first, then
 * the strip of track names and the header, since later siblings cover earlier ones. Inside the
 * list the same rule puts the highlight behind the rows and the information bubble in front of
 * everything. Spots give the centre of an object, measured from its anchor, with y pointing up.
 */
#include <fmt/format.h>

#include "engine/render/particles.h"
#include "engine/render/shine.h"
#include "framework/ui/wiring.h"
#include "mergepass/merge_pass_element.h"
#include "mergepass/state_merge_pass.h"
#include "mergepass/view.h"

using mergepass::AddView;
using mergepass::kLevels;
using mergepass::kLineWidth;
using mergepass::kTrackX;

namespace {

constexpr float kRound = render::Shape::kRound;
constexpr float kWidth = 720;
constexpr float kHeaderHeight = 292;
constexpr float kTrackNamesHeight = 64;
constexpr Vec2 kBankSize{624, 250};
/// The free space above the bank and below it.
constexpr float kBankMargin = 44;
constexpr Color kHeaderColor = Color::Hex(0x5B35B8);

// The three spots form a column to the right of the picture. It spans x 226 to 598 of the bank's
// 624, while the picture ends at 208. Counted from the top, the rule ends at 117 and the action
// starts at 134, as the bank is 250 high.
constexpr kit::Spot kBankHeading{At::TopLeft, {412, -52}, {372, 52}};
constexpr kit::Spot kBankRule{At::TopLeft, {412, -100}, {372, 34}};
constexpr kit::Spot kBankAction{At::BottomLeft, {412, 72}, {372, 88}};

void AddTrackNames(Object& strip) {
    kit::Text(strip, {At::Centre, {-kTrackX, 0}, {240, 44}}, "FREE", 28, palette::Lilac);
    kit::IconText(strip, {At::Centre, {kTrackX, 0}, {256, 44}}, "crown", "PREMIUM", 28, palette::Gold);
}

/// What the locked and the open bank have in common. Returns its picture.
Object& AddBankFace(Object& view, Color ground) {
    AddCellCard(view, ground);
    // Taken from the ground, so that the same face can be read on the locked and on the open
    // colour.
    const Color ink = palette::TextOn(ground);
    kit::Text(view, kBankHeading, "Bonus bank", type::Heading, ink);
    kit::Text(view, kBankRule,
              fmt::format("{} coins for every {} merges", StateMergePass::BONUS_BANK_MILESTONE_COIN,
                          StateMergePass::BONUS_BANK_MILESTONE_MERGE_COUNT),
              type::Caption, ink);
    return kit::Art(view, {At::Left, {118, 12}, {180, 180}}, "bonus_bank").GetObject();
}

std::vector<render::Burst> ClaimSparks() {
    return {{.form = render::Burst::Form::Picture,
             .sprite = render::Sprite("effects/sparkle"),
             .count = 14,
             .colors = {palette::Gold, palette::White},
             .life = {0.45f, 0.8f},
             .area = {120, 60},
             .speed = {380, 640},
             .drag = 4,
             .spin = {40, 160},
             .size = {28, 54},
             .endScale = 0.3f}};
}

}  // namespace

void StateMergePass::Layout() {
    constexpr float kAboveList = kHeaderHeight + kTrackNamesHeight;
    // The centre of the bank. Half a pitch above the depth of the row that would follow the last
    // one lies the end of the rows; from there come the margin and half the bank's height.
    constexpr float kBankDepth = DepthOf(kLevels) - kRowPitch / 2 + kBankMargin + kBankSize.y / 2;

    Object& page = LayPage();
    // An inset of 178 at top and bottom, moved down by 178, leaves 356 free above the list and
    // nothing below it. The content ends one margin under the bank.
    REFER(m_ScrollRect, kit::List(page, kit::Fill({0, kAboveList / 2}, {0, -kAboveList / 2}),
                                  kBankDepth + kBankSize.y / 2 + kBankMargin));
    Object& content = m_ScrollRect->Content();
    // The line between the tracks leads in from the top, and on into the bank.
    kit::Plate(content, {At::Top, {0, -DepthOf(0) / 2}, {kLineWidth, DepthOf(0) - 16}}, palette::Green,
               kRound);
    // Centred on the bank's top edge and 132 high, so it reaches 66 up, across the margin of 44
    // and into the last row, and 66 down, where the bank covers it.
    kit::Plate(content, {At::Top, {0, kBankSize.y / 2 - kBankDepth}, {kLineWidth, kBankMargin * 3}},
               palette::Well, 0);
    LayHighlight(content);
    // The rows are added in order because other methods find them by index; the element itself
    // gets its level, which counts from 1.
    for (int row = 0; row < kLevels; ++row)
        REFER(
            m_MergePassElementList,
            AddView<MergePassElement>(content, {At::Top, {0, -DepthOf(row)}, {kWidth, kRowPitch}}, row + 1));
    LayBank(kit::Node(content, {At::Top, {0, -kBankDepth}, kBankSize}));

    Object& sparks = kit::Node(content, {});
    // Switched off before the particles are added, so that the burst begins on an inactive object.
    sparks.SetActive(false);
    _sparks = &sparks.Add<render::Particles>(ClaimSparks(), Clock::Real);
    // Comes last in the content, so that the bubble covers the rows and the bank.
    LayInformation(content);

    // Twice as high as what is seen of it: it spans 228 to 356 from the top, and the header, laid
    // later, covers it down to 292. The names therefore sit in the middle of the lower half.
    Object& strip =
        kit::Plate(page, {At::Top, {0, -kAboveList + kTrackNamesHeight}, {kWidth, kTrackNamesHeight * 2}},
                   palette::Well.WithAlpha(0.55f), 0)
            .GetObject();
    AddTrackNames(kit::Node(strip, {At::Bottom, {0, kTrackNamesHeight / 2}}));
    LayHeader(kit::Node(page, {At::Top, {0, -kHeaderHeight / 2}, {kWidth, kHeaderHeight}}));
}

void StateMergePass::LayHeader(Object& header) {
    // The ground runs on upward, behind a phone's notch.
    constexpr float kOverhang = 160;
    // Growing by 80 at both ends and moving up by 80 adds 160 at the top and leaves the lower edge
    // where it was.
    kit::Card(header, kit::Fill({0, -kOverhang / 2}, {0, kOverhang / 2}), kHeaderColor, 36);
    WIRE(kit::IconButton(header, {At::TopLeft, {68, -70}, {88, 92}}, "icons/info", palette::Violet),
         OnButtonInfoClicked);
    WIRE(kit::CloseButton(header, {At::TopRight, {-68, -70}, {88, 92}}), OnButtonCloseClicked);
    kit::Title(header, {At::Top, {0, -62}, {440, 76}}, "Devur Arer", 60);
    LayClock(kit::Plate(header, {At::Top, {0, -130}, {214, 46}}, palette::Well.WithAlpha(0.6f), kRound)
                 .GetObject());

    constexpr float kLineY = 72;
    REFER(m_ProgressTop, kit::ProgressBar(header, {At::BottomLeft, {266, kLineY}, {340, 52}}));
    REFER(m_ProgressTextTop, kit::Title(m_ProgressTop->GetObject(), kit::Fill({30, 0}), {}, 28));
    Object& medal =
        kit::Plate(header, {At::BottomLeft, {70, kLineY}, {92, 92}}, palette::White, kRound).GetObject();
    // The inset of 4 leaves a white rim of the plate beneath.
    kit::Plate(medal, kit::Fill({4, 4}), palette::Gold.Lighter(0.25f), kRound).bottomColor =
        palette::Gold.Darker(0.08f);
    REFER(m_Level, kit::Text(medal, kit::Fill({14, 14}), {}, 46));

    const kit::Spot premium{At::BottomRight, {-140, kLineY - 2}, {232, 92}};
    REFER(m_ButtonActivate, kit::Node(header, premium));
    ui::Button& activate =
        WIRE(kit::Button(*m_ButtonActivate, kit::Fill(), palette::Gold, "Activate"), OnButtonActivateClicked);
    activate.GetObject().Add<render::Shine>(28.f).loopRest = 2.5f;
    _activate = &activate;
    // Shares the place of the Activate button, so the two are alternatives and not meant to be
    // seen together.
    REFER(m_ButtonActivated, kit::Plate(header, {premium.anchor, {-140, kLineY}, {232, 72}},
                                        palette::Well.WithAlpha(0.6f), kRound));
    kit::Plate(*m_ButtonActivated, kit::Fill(), palette::Gold, kRound).border = 3;
    kit::IconText(*m_ButtonActivated, kit::Fill({18, 6}), "crown", "Active", 32, palette::Gold);
}

void StateMergePass::LayClock(Object& pill) {
    Object& face = kit::Art(pill, {At::Left, {20, 1}, {58, 58}}, "clock_face").GetObject();
    REFER(m_Clockwise, kit::Art(face, kit::Fill(), "clock_hand"));
    // An inset of 32 moved right by 18 keeps 50 free on the left for the clock face and 14 on the
    // right.
    REFER(m_Time, kit::Text(pill, kit::Fill({32, 0}, {18, 0}), {}, 28, palette::White));
}

void StateMergePass::LayHighlight(Object& content) {
    // Each slider uncovers one half of a golden frame.
    REFER(m_RectTransformHighLight, kit::Node(content, {At::Top, {0, 0}, {kWidth - 28, kRowPitch}}));
    const Vec2 size = m_RectTransformHighLight->Size();
    const auto addHalf = [&](float turn) -> ui::Slider& {
        Object& half = kit::Node(*m_RectTransformHighLight);
        // Both halves are built as the upper one. A turn of 180 degrees makes the second the lower
        // half, which then opens from the opposite side.
        half.SetLocalRotation({0, 0, turn});
        Object& track = kit::Node(half, {At::Centre, {0, size.y / 4}, {size.x, size.y / 2}});
        Object& window = kit::Node(track);
        window.Add<ui::Mask>();
        // The full frame is centred on the middle of the window's lower edge when the window is
        // fully open, so the mask lets just its upper half through. Hanging from the left corner,
        // it stays still and is not squeezed while the slider changes the window's width.
        const kit::Spot whole{At::BottomLeft, {size.x / 2, 0}, size};
        kit::Plate(window, whole, palette::Violet.WithAlpha(0.4f), 40);
        kit::Plate(window, whole, palette::Gold, 40).border = 5;
        auto& slider = track.Add<ui::Slider>(window);
        // The sliders serve as animated values here, so a touch must not drag them.
        slider.SetInteractable(false);
        return slider;
    };
    REFER(m_SliderHighlightTop, addHalf(0));
    REFER(m_SliderHighlightBottom, addHalf(180));
}

void StateMergePass::LayBank(Object& bank) {
    bank.Add<ui::SkipOutOfView>(Vec2(0, kBankMargin));
    // The locked and the open bank fill the same node, each under an object of its own that can be
    // switched as a whole.
    REFER(m_BonusBankLock, kit::Node(bank));
    Object& locked = WIRE(kit::Tappable(*m_BonusBankLock, kit::Fill()), OnBonusBankClickClicked).GetObject();
    AddBankFace(locked, palette::Slate);
    Object& hint = kit::Plate(locked, kBankAction, palette::Well.WithAlpha(0.5f), 24).GetObject();
    kit::Text(hint, kit::Fill({14, 6}),
              fmt::format("With premium, merges past\nlevel {} fill the bank", kLevels), type::Caption,
              palette::Lilac);
    AddLockBadge(locked);

    REFER(m_BonusBankActivated, kit::Node(bank));
    LayOpenBank(*m_BonusBankActivated);
    // Belongs to the bank and not to either look, and gives the bubble its spot just inside the
    // top edge.
    REFER(m_InformationBonusBankPivot, kit::Node(bank, {At::Top, {0, -12}}));
}

void StateMergePass::LayOpenBank(Object& bank) {
    Object& picture = AddBankFace(bank, palette::Gold);
    Object& pill = kit::Plate(picture, {At::Bottom, {0, 6}, {176, 52}}, palette::Ink, kRound).GetObject();
    REFER(m_BonusBankTextAmount,
          kit::IconText(pill, kit::Fill({12, 4}), "coin", {}, type::Body, palette::White));

    // The bar and the Collect button lie on one spot, as the bank either fills or can be emptied.
    REFER(m_BonusBankProgressing, kit::Node(bank, kBankAction));
    _bankBar = &kit::ProgressBar(*m_BonusBankProgressing, kit::Fill({10, 18}), palette::Green, palette::Ink);
    _bankBarText = &kit::Title(_bankBar->GetObject(), kit::Fill(), {}, 28);
    REFER(m_BonusBankRewardAvailable, kit::Node(bank, kBankAction));
    WIRE(kit::Button(*m_BonusBankRewardAvailable, kit::Fill({40, 0}), palette::Green, "Collect"),
         OnBonusBankClaimedClicked);

    // Laid over the picture, so that the flying coins set out from there. The amount below points
    // into this element and needs it to exist.
    REFER(m_BonusBankFly, AddView<MergePassFlyRewardElement>(picture, kit::Fill(), "coin"));
    REFER(m_BonusBankFlyAmount, *m_BonusBankFly->m_TextAmount);
}

void StateMergePass::LayInformation(Object& content) {
    constexpr Vec2 kTailSize{56, 28};
    constexpr Color kGround = palette::Ink;
    constexpr Color kEdge = palette::White;
    constexpr float kEdgeWidth = 4;

    // It lies in the list, so that it stays with its cell when that scrolls.
    REFER(m_Information, kit::Node(content));
    // With no height, its top, middle and bottom coincide, so the pointed spot is the zero line
    // for panel and tail on both sides.
    REFER(m_InformationContent, kit::Node(*m_Information, {At::Top, {0, 0}, {kWidth - 48, 0}}));
    // Starts 26 below the spot, which lets the tail of 28 overlap it by 2. ShowInformation keeps
    // this distance and sets just its sign.
    REFER(m_InformationPanel, kit::Node(*m_InformationContent, {At::Top, {0, 2 - kTailSize.y}, {540, 144}}));
    Object& panel =
        WIRE(kit::Tappable(*m_InformationPanel, kit::Fill()), OnCloseInformationClicked).GetObject();
    kit::Plate(panel, kit::Fill({-12, -12}, {0, -6}), palette::Well.WithAlpha(0.5f), 44).softness = 20;
    kit::Plate(panel, kit::Fill(), kEdge, 30);
    kit::Plate(panel, kit::Fill(Vec2(kEdgeWidth)), kGround, 30 - kEdgeWidth);
    REFER(m_InformationText, kit::Text(panel, kit::Fill({22, 12}), {}, 28, palette::White));
    for (const std::string_view art : kRewardArt) {
        // The first entry gets no separator, so separator i stands between entries i and i + 1.
        // The order of kRewardArt has to match that of the amounts in ShowInformation.
        if (!m_InformationRewardList.empty())
            REFER(m_InformationRewardSeparatorList,
                  kit::Art(panel, {At::Centre, {0, 8}, {28, 28}}, "icons/plus", palette::Lilac));
        REFER(m_InformationRewardList,
              AddView<MergePassInformationReward>(panel, {At::Centre, {0, 0}, {120, 120}}, art));
    }

    REFER(m_InformationTail, kit::Node(*m_InformationContent, {At::Top}));
    kit::Art(*m_InformationTail, {At::Centre, {0, -kTailSize.y / 2}, kTailSize}, "effects/bubble_tail",
             kEdge);
    // The dark tail lies 5 lower than the white one, which leaves a white rim along the tip. It
    // reaches down to 33 and so covers the panel's edge between 26 and 30, which joins tail and
    // panel without a line.
    kit::Art(*m_InformationTail, {At::Centre, {0, -kTailSize.y / 2 - kEdgeWidth - 1}, kTailSize},
             "effects/bubble_tail", kGround);
    m_Information->SetActive(false);
}
