/*
 * Draws a reward as its kind requires: a hammer with a count, a coin with a sum, or a package
 * picture. Constructors build the pictures and labels once, and SetData only swaps sprite, text
 * and visibility, so a view can be given another reward at any time.
 */
#include "mergepass/reward_views.h"

#include <fmt/format.h>

#include "framework/ui/wiring.h"

using mergepass::RewardPassClass;
using mergepass::TypeOfReward;

namespace {

constexpr kit::Spot kAmountSpot{At::Centre, {58, 0}, {108, 60}};

/// Shows the view if the reward is of its kind, and tells whether it is.
bool ShowFor(const Component& view, TypeOfReward kind, const RewardPassClass& reward) {
    view.GetObject().SetActive(reward.RewardType() == kind);
    return view.GetObject().IsActive();
}

}  // namespace

RewardAmounts AmountsOf(const RewardPassClass& reward) {
    // Filled by position, and callers pair the result with kRewardArt by index. A change of order
    // here must be made there too, or amounts appear beside the wrong pictures.
    return {reward.BoosterHammerColor, reward.Gold, reward.BoosterHammer};
}

MergePassRewardBooster::MergePassRewardBooster(Object& view)
    : m_SpriteList{render::Sprite(kRewardArt.front()), render::Sprite(kRewardArt.back())} {
    REFER(m_Icon, kit::Art(view, {At::Centre, {-48, 0}, {112, 112}}, {}));
    REFER(m_Amount, kit::Text(view, kAmountSpot, {}, 44));
}

void MergePassRewardBooster::SetData(const RewardPassClass& rewardPass) {
    if (!ShowFor(*this, TypeOfReward::Booster, rewardPass)) return;
    m_Icon->sprite = m_SpriteList[static_cast<int>(rewardPass.BoosterType())];
    m_Amount->SetText(fmt::format("x{0}", rewardPass.BoosterAmount()));
}

MergePassRewardGold::MergePassRewardGold(Object& view) {
    // The disc sets the coin off from a golden cell.
    Object& rim = kit::Plate(view, {At::Centre, {-56, 0}, {100, 100}}, palette::Paper, render::Shape::kRound)
                      .GetObject();
    kit::Art(rim, kit::Fill({3, 3}), "coin");
    REFER(m_Amount, kit::Text(view, kAmountSpot, {}, 44));
}

void MergePassRewardGold::SetData(const RewardPassClass& rewardPass) {
    if (ShowFor(*this, TypeOfReward::Gold, rewardPass)) m_Amount->SetText(std::to_string(rewardPass.Gold));
}

MergePassRewardPackage::MergePassRewardPackage(Object& view) {
    REFER(m_Icon, kit::Art(view, {At::Centre, {0, 2}, {132, 132}}, {}));
    // Pictures are numbered from 1 and the array from 0, so slot 0 holds package_1 and slot 6
    // package_7.
    for (std::size_t i = 0; i < m_SpriteList.size(); ++i)
        m_SpriteList[i] = render::Sprite(fmt::format("packages/package_{}", i + 1));
}

void MergePassRewardPackage::SetData(const RewardPassClass& rewardPass) {
    if (ShowFor(*this, TypeOfReward::Package, rewardPass))
        m_Icon->sprite = m_SpriteList.at(rewardPass.PackageIndex - 1);
}

MergePassInformationReward::MergePassInformationReward(Object& view, std::string_view art)
    : m_Format(art == "coin" ? "{0}" : "x{0}") {
    kit::Art(view, {At::Centre, {0, 18}, {72, 72}}, art);
    REFER(m_Amount, kit::Text(view, {At::Centre, {0, -38}, {110, 38}}, {}, type::Body, palette::White));
}

void MergePassInformationReward::SetData(int amount) {
    GetObject().SetActive(amount > 0);
    // fmt::runtime is needed because the format is chosen at run time: 3 hammers read "x3", 300
    // coins "300".
    if (amount > 0) m_Amount->SetText(fmt::format(fmt::runtime(m_Format), amount));
}
