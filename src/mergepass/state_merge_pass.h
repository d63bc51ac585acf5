#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "framework/ui/game_state.h"
#include "mergepass/rewards.h"
#include "theme/kit.h"

class MergePassElement;
class MergePassFlyRewardElement;
class MergePassInformationReward;

namespace render {
class Particles;
}

/// The monthly season pass, which players know as the Devur Arer. Every merge is a point of experience;
/// experience reaches levels, each with a free and a premium reward; past the last one, merges fill a bank.
///
/// The static functions are the season's rules, which keep all their state in GameData. The rest is its
/// screen.
class StateMergePass final : public GameState {
public:
    using RewardClass = mergepass::RewardClass;
    using RewardPassClass = mergepass::RewardPassClass;
    using TypeOfReward = mergepass::TypeOfReward;
    using TypeOfBooster = mergepass::TypeOfBooster;

    /// The bank pays that many coins for every that many merges.
    static constexpr int BONUS_BANK_MILESTONE_COIN = 10;
    static constexpr int BONUS_BANK_MILESTONE_MERGE_COUNT = 25;

    static const mergepass::RewardTable RewardList;

    /// The season's clock: the device's own.
    static DateTime Now() { return DateTime::Now(); }
    static DateTime SeasonEnd();
    /// The time from now until `end`, as "05d 03h" or "23h 59m".
    static std::string TimeLeftText(DateTime end);

    /// The stored experience, held between 0 and the last level's threshold.
    static int Experience();
    /// Counts only within the season's own month.
    static void AddExp(int amount);
    /// The row of the level in progress: the first that is not reached, or else the last.
    static int FindLevel(int exp);

    static bool IsAllRewardClaimed();
    /// Whether there is no season yet, or its month is over and nothing is left to collect.
    static bool IsSessionNeedRenew();
    static void RenewMergePassIfNeeded();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    /// Plays the unlocking of the premium track.
    void OnBoughtBattlePass();

private:
    // The list, in units of its content.
    static constexpr float kRowPitch = 204;
    static constexpr float kFirstRowDepth = 122.5f;
    static constexpr float kTopMargin = 182;
    /// How far a row's middle lies below the top of the content.
    static constexpr float DepthOf(int row) { return kFirstRowDepth + kRowPitch * static_cast<float>(row); }

    /// Which way the bubble opens from its spot.
    static constexpr float kBelow = 1;
    static constexpr float kAbove = -1;

    // The rules: state_merge_pass_season.cpp.
    static bool IsBankOpen();
    static int BankMerges();
    static int BankCoins();
    static void GrantReward(bool isFree, int index);
    static void PayBank();

    // The object tree: state_merge_pass_layout.cpp.
    void Layout() override;
    void LayHeader(Object& header);
    void LayClock(Object& pill);
    void LayHighlight(Object& content);
    void LayBank(Object& bank);
    void LayOpenBank(Object& bank);
    void LayInformation(Object& content);

    // Buttons and the count-down: state_merge_pass.cpp.
    void OnCreate() override;
    void OnFrame() override;
    void OnButtonCloseClicked();
    void OnButtonInfoClicked();
    void OnButtonActivateClicked();
    void OnBonusBankClaimedClicked();
    void ClaimReward(bool isFree, int index);
    void ShowPremium();
    void ShowBank();
    void Sparkle(const Object& where);
    Routine CRUnlock();

    // The replay of new experience: state_merge_pass_entry.cpp.
    Routine CREnter(bool isAnim);
    void ShowEntry(int exp);
    void ShowExperience(int row, float exp);
    tween::Tween RunExperience(int row, int from, int to);
    void FillRows(int first, int last);
    void SlideHighlight(float to);
    float ScrollFor(int row) const;

    // The information bubble: state_merge_pass_information.cpp.
    void ClickElement(bool isFree, int index);
    void OnBonusBankClickClicked();
    void OnCloseInformationClicked();
    /// Closes the bubble and tells whether it was open, in which case the tap is spent.
    bool DismissInformation();
    void ShowInformation(std::string_view text, Vec3 position, float anchorY);
    void ShowInformation(int hammer1, int gold, int hammer2, Vec3 position, float anchorY);
    void ShowInformation(Vec3 position, float anchorY);
    void ResetInformation();

    render::Label* m_Time = nullptr;
    render::Label* m_Level = nullptr;
    render::Shape* m_ProgressTop = nullptr;
    render::Label* m_ProgressTextTop = nullptr;
    Object* m_ButtonActivate = nullptr;
    /// The button on m_ButtonActivate.
    ui::Button* _activate = nullptr;
    Object* m_ButtonActivated = nullptr;
    Object* m_Clockwise = nullptr;
    ui::ScrollView* m_ScrollRect = nullptr;
    Object* m_RectTransformHighLight = nullptr;
    ui::Slider* m_SliderHighlightTop = nullptr;
    ui::Slider* m_SliderHighlightBottom = nullptr;
    std::vector<MergePassElement*> m_MergePassElementList;

    Object* m_BonusBankLock = nullptr;
    Object* m_BonusBankActivated = nullptr;
    Object* m_BonusBankProgressing = nullptr;
    Object* m_BonusBankRewardAvailable = nullptr;
    render::Label* m_BonusBankTextAmount = nullptr;
    MergePassFlyRewardElement* m_BonusBankFly = nullptr;
    render::Label* m_BonusBankFlyAmount = nullptr;
    render::Shape* _bankBar = nullptr;
    render::Label* _bankBarText = nullptr;

    Object* m_Information = nullptr;
    Object* m_InformationPanel = nullptr;
    Object* m_InformationTail = nullptr;
    Object* m_InformationContent = nullptr;
    render::Label* m_InformationText = nullptr;
    Object* m_InformationBonusBankPivot = nullptr;
    std::vector<MergePassInformationReward*> m_InformationRewardList;
    /// Separator i stands after entry i.
    std::vector<Object*> m_InformationRewardSeparatorList;

    render::Particles* _sparks = nullptr;
    DateTime NextMergePassDate;
    /// Seconds until the count-down is next refreshed.
    float RemainingTimeCounter = 0;
    RoutineId _entry;
};
