#pragma once

#include <array>
#include <string_view>

#include "mergepass/rewards.h"
#include "theme/kit.h"

// The ways in which the season pass shows a reward. Each builds its look on its own object.

/// A reward's three amounts and their pictures, always in this order: colour hammers, coins, hammers.
using RewardAmounts = std::array<int, 3>;
inline constexpr std::array<std::string_view, 3> kRewardArt{"hammer_color", "coin", "hammer"};

RewardAmounts AmountsOf(const mergepass::RewardPassClass& reward);

/// A hammer and its count. Like the next two, it hides when given a reward of another kind.
class MergePassRewardBooster final : public Component {
public:
    explicit MergePassRewardBooster(Object& view);
    void SetData(const mergepass::RewardPassClass& rewardPass);

private:
    render::Picture* m_Icon = nullptr;
    render::Label* m_Amount = nullptr;
    /// By TypeOfBooster.
    std::array<render::Sprite, 2> m_SpriteList;
};

class MergePassRewardGold final : public Component {
public:
    explicit MergePassRewardGold(Object& view);
    void SetData(const mergepass::RewardPassClass& rewardPass);

private:
    render::Label* m_Amount = nullptr;
};

class MergePassRewardPackage final : public Component {
public:
    explicit MergePassRewardPackage(Object& view);
    void SetData(const mergepass::RewardPassClass& rewardPass);

private:
    render::Picture* m_Icon = nullptr;
    std::array<render::Sprite, 7> m_SpriteList;
};

/// One of a package's contents, in the information bubble.
class MergePassInformationReward final : public Component {
public:
    MergePassInformationReward(Object& view, std::string_view art);
    /// Hides when there is none of it.
    void SetData(int amount);

private:
    render::Label* m_Amount = nullptr;
    /// Takes the amount as its argument 0. Hammers are counted, coins are a sum.
    std::string_view m_Format;
};
