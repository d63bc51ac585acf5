#pragma once

#include <vector>

#include "mergepass/reward_views.h"

/// A "+N" with its picture, which pops up, rises and fades.
class MergePassFlyRewardElement final : public Component {
public:
    MergePassFlyRewardElement(Object& view, std::string_view art);

    /// Gets ready to fly with that amount; hides when there is none.
    void SetData(int amount);
    /// Sets off after `delay`, and starts to fade `fadeAfter` seconds later.
    void Fly(float delay, float fadeAfter);
    /// Back to the start, hidden.
    void Cleanup();

    Object* m_RectTransform = nullptr;
    ui::Group* m_CanvasGroup = nullptr;
    render::Label* m_TextAmount = nullptr;
};

/// The flying labels of a cell, one for each of a reward's amounts.
class MergePassFlyReward final : public Component {
public:
    explicit MergePassFlyReward(Object& view);

    /// Lets those fly that have an amount, one after another.
    void Fly(const RewardAmounts& amounts);
    void Cleanup();

private:
    Object* m_RectTransform = nullptr;
    std::vector<MergePassFlyRewardElement*> m_MergePassFlyRewardElementList;
};
