#pragma once

#include "engine/core/event.h"
#include "mergepass/fly_reward.h"
#include "mergepass/state_views.h"

/// A cell of the season pass: one level's reward on one track. It reports its taps, and shows what the screen
/// tells it to.
class MergePassSubElement final : public Component {
public:
    enum class TypeOfState { Lock, Progress, Complete, Receive };

    MergePassSubElement(Object& cell, bool isFree);

    /// Both carry the track (true for the free one) and the level.
    Event<bool, int> OnClaimEvent;
    Event<bool, int> OnClickEvent;

    void SetData(bool isFree, int index, const mergepass::RewardClass& reward);
    const mergepass::RewardPassClass& RewardPass() const { return Reward->OnTrack(IsFree); }

    /// The state by what is stored, and as it would be with another amount of experience.
    TypeOfState GetState() const;
    TypeOfState StateAt(int exp) const;

    /// Shows that state's view alone.
    void Show(TypeOfState state);
    /// Turns into the stored state; a claim button pops in and grows to `scale`.
    void PlayReached(float scale, float delay = 0);
    /// The padlock shrinks away, and what it kept appears.
    void PlayUnlocked();
    /// The claim button gives way to the tick, and the reward flies up.
    void PlayClaimed();
    /// Stops all that, so that the next visit starts from rest.
    void Cleanup();

    /// Where the information bubble points.
    Object* m_InformationPivotTop = nullptr;
    Object* m_InformationPivotBottom = nullptr;

private:
    void Raise(Event<bool, int>& event) const;
    void OnButtonClaimClicked();
    void OnButtonClickClicked();

    bool IsFree = true;
    int Index = 0;
    const mergepass::RewardClass* Reward = nullptr;

    MergePassFlyReward* m_FlyReward = nullptr;
    MergePassRewardBooster* m_MergePassRewardBooster = nullptr;
    MergePassRewardGold* m_MergePassRewardGold = nullptr;
    MergePassRewardPackage* m_MergePassRewardPackage = nullptr;
    MergePassStateProgress* m_MergePassStateProgress = nullptr;
    MergePassStateComplete* m_MergePassStateComplete = nullptr;
    MergePassStateReceive* m_MergePassStateReceive = nullptr;
    /// Null on the free track.
    MergePassStateLock* m_MergePassStateLock = nullptr;
};
