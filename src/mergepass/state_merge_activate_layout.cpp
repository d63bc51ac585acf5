/*
 * Lays out the dialog that sells the premium track: a stage with packages and reward totals, the
 * two benefits below it, and the price button.
 */
#include "engine/render/shine.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "mergepass/point.h"
#include "mergepass/reward_views.h"
#include "mergepass/state_merge_activate.h"
#include "mergepass/state_merge_pass.h"
#include "mergepass/view.h"

namespace {

// The count of 31 is plain text and does not follow kLevels; change both together.
constexpr std::array<mergepass::Point, 2> kBenefits{{
    {"crown", "31 premium rewards", "One at every level this season, also those you have passed."},
    {"bonus_bank", "The bonus bank", "Keep earning coins after the last level."},
}};

/// The packages of the premium track, and the sum of all that it holds.
void AddTreasure(Object& stage) {
    stage.Add<ui::Mask>();
    AddRays(stage, {At::Centre, {0, 56}, {300, 300}});
    kit::Art(stage, {At::Centre, {-164, 40}, {130, 130}}, "packages/package_4");
    kit::Art(stage, {At::Centre, {164, 40}, {130, 130}}, "packages/package_6");
    kit::Art(stage, {At::Centre, {0, 62}, {190, 190}}, "packages/package_7");

    // The totals are summed from the table, so they follow any change to it. With the one
    // BuildRewardTable makes, the coins come to 13500.
    for (std::size_t kind = 0; kind < kRewardArt.size(); ++kind) {
        int total = 0;
        for (const auto& level : StateMergePass::RewardList) total += AmountsOf(level.Battle)[kind];
        // Gives x offsets of -164, 0 and 164, in line with the packages above. The cast comes
        // before the subtraction because kind is unsigned and 0 - 1 would wrap round.
        const kit::Spot spot{At::Bottom, {(static_cast<float>(kind) - 1) * 164, 76}, {120, 120}};
        mergepass::AddView<MergePassInformationReward>(stage, spot, kRewardArt[kind]).SetData(total);
    }
}

}  // namespace

void StateMergeActivate::Layout() {
    Object& panel = LayDialog("Devur Arer", 980, palette::Gold);
    WIRE(kit::CloseButton(panel), OnButtonCloseClicked);
    render::Shape& stage = kit::Plate(panel, {At::Top, {0, -266}, {536, 360}}, palette::Slate);
    stage.bottomColor = palette::SkyBottom;
    AddTreasure(stage.GetObject());
    // The stage's lower edge is at 266 + 180 = 446, so 460 leaves the same gap of 14 as between
    // the points.
    mergepass::AddPoints(panel, 460, kBenefits);

    ui::Button& buy = AddPriceButton(panel, {At::Bottom, {0, 116}, {420, 124}});
    buy.GetObject().Add<render::Shine>(37.f).loopRest = 2.f;
    WIRE_PURCHASE(buy, "mergePass", OnButtonActivateClicked, OnBoughtBattlePass);
}
