/*
 * Drives the season pass from the outside, by taps on named controls, and compares what the screen
 * shows with the stored preferences. As a rule StartSeason stores the counters before the game
 * starts, OpenPass lets the replay of new experience finish, and the test then claims, buys or
 * moves the clock. Goods are compared as differences from a snapshot, so the player's starting
 * stock does not matter. Commands to the store service hold, fail or release its answer, which
 * lets a purchase end at a chosen moment.
 */
#include <array>
#include <climits>

#include <fmt/format.h>

#include "drive/paths.h"
#include "engine/core/display.h"
#include "game/data/game_data.h"
#include "game/data/time_from_event_helper.h"
#include "mergepass/state_merge_pass.h"
#include "support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Level n takes 25 * n points, so thirty levels take 25 * (1 + ... + 30) = 11625. Level 3
// therefore begins at 25 + 50 = 75 and level 30 at 10875.
constexpr int kCap = 11625;

/// Coins, hammers and colour hammers.
using Goods = std::array<int, 3>;

/// Level by level, the free reward and then the premium one.
constexpr Goods kRewards[]{
    {0, 0, 1},   {0, 2, 0},   {150, 0, 0},  {0, 1, 0},    {0, 0, 1},    {200, 0, 0}, {0, 1, 0},
    {0, 0, 1},   {0, 0, 2},   {0, 1, 0},    {0, 1, 1},    {300, 1, 1},  {0, 0, 1},   {0, 1, 0},
    {0, 2, 0},   {0, 0, 2},   {0, 0, 1},    {0, 3, 0},    {0, 1, 0},    {0, 0, 3},   {300, 1, 1},
    {500, 1, 1}, {400, 0, 0}, {0, 0, 3},    {0, 0, 1},    {0, 3, 0},    {0, 1, 0},   {0, 0, 2},
    {0, 0, 1},   {0, 1, 0},   {0, 2, 2},    {1000, 3, 3}, {0, 0, 1},    {0, 3, 0},   {0, 1, 0},
    {0, 0, 3},   {0, 0, 2},   {1500, 0, 0}, {550, 0, 0},  {0, 0, 3},    {500, 1, 1}, {2000, 4, 4},
    {0, 2, 0},   {0, 3, 0},   {0, 0, 1},    {0, 0, 4},    {0, 1, 0},    {0, 2, 0},   {0, 0, 1},
    {0, 0, 3},   {0, 2, 2},   {3000, 3, 3}, {0, 1, 0},    {0, 0, 5},    {0, 0, 2},   {0, 2, 0},
    {800, 0, 0}, {0, 0, 2},   {0, 2, 0},    {0, 5, 0},    {1000, 5, 5}, {5000, 5, 5}};

Goods Owned() {
    return {GameData::GetGem(), GameData::BoosterHammerQuanlity(), GameData::BoosterColorQuanlity()};
}

// A good that was spent gives a negative entry, so a wrong deduction fails a comparison just as a
// wrong gift does.
Goods GainSince(const Goods& before) {
    const Goods now = Owned();
    return {now[0] - before[0], now[1] - before[1], now[2] - before[2]};
}

class MergePass : public ScreenTest {
protected:
    // The clock must stand in the month that StartSeason stores. With a later month the same
    // season counts as run out, which one test below brings about by setting the clock itself.
    MergePass() { SetNow(2025, 3, 7); }

    /// The season of March 2025, with all its experience already shown unless `presets` say otherwise.
    void StartSeason(int exp, Presets presets = {}) {
        // Inserting leaves a key that is already present as it is, so a test's own lastMergeCount
        // of 20 wins over the value given here and leaves experience to replay.
        presets.insert({{"mergePassBuyTime_Month", 3},
                        {"mergePassBuyTime_Year", 2025},
                        {"mergeCount", exp},
                        {"lastMergeCount", exp}});
        StartAtHome(presets);
    }

    // Settling lets the replay of new experience run to its end, so claim buttons and counters are
    // final afterwards. Tests that watch the replay itself tap the Home button directly instead.
    void OpenPass() {
        Tap("Home/OnBattlePassClicked");
        Wait(0.5);
        Settle();
    }

    // Levels count from 1 and each has two cells, the free one first: level 3 free is cell (3 - 1)
    // * 2 = 4, and level 31 premium is cell 61.
    void TapCell(int level, bool isFree) {
        Tap(fmt::format("MergePass/OnButtonClickClicked[{}]", (level - 1) * 2 + (isFree ? 0 : 1)));
        Wait(0.3);
    }

    // Without an index the tap goes to the first claim button still shown, so repeated calls
    // collect in the order of kRewards. The wait gives the used button time to vanish; without it
    // the next tap would land on that one again.
    void Claim() {
        Tap("MergePass/OnButtonClaimClicked");
        Wait(0.6);
    }

    /// The texts of the pass's objects of that name, or as many empty texts as there are objects.
    Names Shown(std::string_view name) {
        Names texts;
        for (const drive::Shown& shown : drive::ListShown()) {
            // Elements of a list share one object name and differ in their path's index, so a
            // search by name finds them all. The prefix keeps out objects of Home and of other
            // pop-ups.
            if (!shown.path.starts_with("MergePass/") || shown.object->Name() != name) continue;
            const auto* label = shown.object->Get<render::Label>();
            texts.push_back(label ? label->Text() : "");
        }
        return texts;
    }

    /// Pays for premium with the store's answer held, and closes the purchase once the overlay has timed out.
    void BuyPremiumAndGiveUpWaiting() {
        // Leaves the player on the pass with the purchase paid but not yet granted. The caller
        // decides with "service store ok" when the answer arrives.
        StartSeason(0);
        OpenPass();
        Go("MergePass/OnButtonActivateClicked");
        Do("service store hold");
        Buy("MergePassActivate/OnBoughtBattlePass");
        WaitUntil([this] { return State()["overlay"].is_null(); }, 120);
        Go("MergePassActivate/OnButtonCloseClicked");
    }

    // Sets the flags alone, in both rows, without paying any goods. It has to run before the pass
    // is opened for the screen to be built with them.
    static void MarkClaimed(int levels) {
        for (int level = 1; level <= levels; ++level) {
            GameData::SetMergePassClaim(true, level, true);
            GameData::SetMergePassClaim(false, level, true);
        }
    }
};

// With all points and premium owned, all 62 cells can be claimed, and they must pay out exactly in
// the order of kRewards.
TEST_F(MergePass, EveryCellGrantsItsRewardAndFreeOnesAreReported) {
    StartSeason(kCap, {{"battlePassBought", 1}});
    OpenPass();
    // Reading the events also empties them, so this drops those of the start and the first check
    // below sees the first claim's alone.
    Events();
    for (std::size_t cell = 0; cell < std::size(kRewards); ++cell) {
        SCOPED_TRACE(cell);
        const Goods before = Owned();
        Claim();
        EXPECT_EQ(GainSince(before), kRewards[cell]);
        // Even cells are free ones and report their level counted from zero: cell 10, the free
        // reward of level 6, reports checkpoint 5. Premium cells report nothing.
        EXPECT_EQ(Tracked(), cell % 2 == 0 ? Names{fmt::format("reach_checkpoint:{}", cell / 2)} : Names{});
    }
    EXPECT_FALSE(Shows("MergePass/OnButtonClaimClicked"));
    EXPECT_FALSE(Shows("MergePass/m_ProgressText"));
    EXPECT_EQ(Pref("mergePassClaim_battle_31"), 1);
    EXPECT_TRUE(StateMergePass::IsAllRewardClaimed());
}

// The second tap comes without a wait, while the button of the first is still on its way out. At 0
// points level 1 is already reached, so one colour hammer is due, and a single "+1" may fly.
TEST_F(MergePass, AShrinkingClaimButtonPaysNothing) {
    StartSeason(0);
    OpenPass();
    const Goods before = Owned();
    Tap("MergePass/OnButtonClaimClicked");
    Tap("MergePass/OnButtonClaimClicked");
    EXPECT_EQ(GainSince(before), kRewards[0]);
    EXPECT_THAT(Shown("m_TextAmount"), ElementsAre("+1"));
}

TEST_F(MergePass, EveryMergeOfAGameIsAPoint) {
    StartSeason(0);
    Go("Home/OnPlayClick");
    constexpr int kDrops = 8;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Onto a cube of the same number, if there is one.
        const Json state = State();
        // Spreads the cubes over the five places from -2 to 2 when nothing matches: the drops 0 to
        // 7 go to -2, -1, 0, 1, 2, -2, -1, 0.
        double x = drop % 5 - 2;
        for (const Json& cube : state["cubes"]) {
            if (cube["index"] == state["waiting"]["index"]) x = cube["x"];
        }
        Do(fmt::format("drop {}", x));
        Wait(3);
    }
    // Each merge leaves one cube fewer.
    const int merges = kDrops - static_cast<int>(State()["cubes"].size());
    // Eight drops that leave five cubes mean three merges. With none at all the next comparison
    // would prove nothing, so at least one is demanded.
    EXPECT_GT(merges, 0);
    EXPECT_EQ(Pref("mergeCount"), merges);
}

TEST_F(MergePass, ExperienceStopsAtTheCapAndThenFillsAnOwnersBank) {
    struct Case {
        int premium, exp, bank, amount, expAfter, bankAfter;
    };
    StartSeason(0);
    // Traced by row: 11623 + 5 stops at 11625, and the 3 points over are not banked. At the cap an
    // owner's bank goes from 7 to 8, while without premium it is emptied. Negative counters count
    // as 0, so -9 + 1 gives 1, and a full bank stays at INT_MAX instead of overflowing.
    for (const Case& c : {Case{0, 24, 0, 1, 25, 0},
                          {1, kCap - 2, 0, 5, kCap, 0},
                          {1, kCap, 7, 1, kCap, 8},
                          {0, kCap, 7, 1, kCap, 0},
                          {1, INT_MAX, INT_MAX, 1, kCap, INT_MAX},
                          {1, kCap, -9, 1, kCap, 1},
                          {0, INT_MIN, 0, 1, 1, 0}}) {
        GameData::SetIsBattlePassBought(c.premium);
        GameData::SetMergeCount(c.exp);
        GameData::SetBonusBankMergeCount(c.bank);
        StateMergePass::AddExp(c.amount);
        EXPECT_EQ(Pref("mergeCount"), c.expAfter);
        EXPECT_EQ(Pref("bonusBankMergeCount"), c.bankAfter);
    }
    // Both sides of a threshold are tried: 24 is still level 1 and 25 is level 2. The cap itself
    // does not open a level 31 here.
    for (const auto& [exp, row] :
         {std::pair{0, 1}, {24, 1}, {25, 2}, {75, 3}, {10874, 29}, {10875, 30}, {kCap, 30}})
        EXPECT_EQ(StateMergePass::FindLevel(exp), row) << exp;
}

// From 20 to 80 points the bar must finish level 1 at 25, run through level 2 up to 75 and stop 5
// points into level 3.
TEST_F(MergePass, NewExperienceIsReplayedLevelByLevelBehindTheShield) {
    StartSeason(80, {{"lastMergeCount", 20}});
    Tap("Home/OnBattlePassClicked");
    const auto bar = [this] {
        return TextOf("MergePass/m_Level") + " " + TextOf("MergePass/m_ProgressTextTop");
    };
    EXPECT_EQ(bar(), "1 20/25");
    // Two neighbouring values are accepted, since a frame may step over one number of the running
    // count.
    WaitUntil([&] { return bar() == "2 25/50" || bar() == "2 24/50"; }, 2);
    WaitUntil([&] { return bar() == "3 5/75"; }, 2);
    Wait(2);
    EXPECT_EQ(State()["shield"], true);
    EXPECT_EQ(Shown("OnButtonClaimClicked").size(), 1u);
    // The shown count is stored at the end of the replay. Until then the old value stays, and the
    // rewards of levels 2 and 3 have no claim button yet.
    EXPECT_EQ(Pref("lastMergeCount"), 20);

    Settle();
    EXPECT_EQ(Shown("OnButtonClaimClicked").size(), 3u);
    EXPECT_EQ(Pref("lastMergeCount"), 80);
    EXPECT_NEAR(ObjectAt("MergePass/m_ScrollRect").Get<ui::ScrollView>()->Position(), 348.5f, 0.01f);
    EXPECT_NEAR(ObjectAt("MergePass/m_RectTransformHighLight").WorldPosition().y,
                ObjectAt("MergePass/m_MergePassElementList[3]").WorldPosition().y, 0.01f);
}

TEST_F(MergePass, TheShieldStaysUpFromTheOpeningToTheEndOfTheReplay) {
    StartSeason(80, {{"lastMergeCount", 20}});
    Tap("Home/OnBattlePassClicked");
    // Checks frame by frame until the stored count changes, which marks the end of the replay. A
    // shield that drops for even one frame would let a tap through to a half-updated screen.
    for (int frame = 0; Pref("lastMergeCount") == 20; ++frame) {
        ASSERT_EQ(State()["shield"], true) << "frame " << frame;
        Wait(Time::kFrameSeconds);
    }
}

TEST_F(MergePass, AnyStoredCountersEndOnASoundScreen) {
    struct Case {
        int last, exp, bank;
        std::string level, bar;
        std::size_t claimable;
    };
    StartSeason(0, {{"battlePassBought", 1}});
    // The rows cover a count shown earlier that exceeds the present one, negative values and the
    // limits of int. With premium owned, two cells per reached level can be claimed, so 75 points
    // give 3 * 2 = 6, and the cap gives 62 because level 31 opens with it.
    for (const Case& c : {Case{30, 75, 0, "3", "0/75", 6},
                          {500, 30, 0, "2", "5/50", 4},
                          {kCap - 1, kCap, 0, "30", "750/750", 62},
                          {INT_MIN, -5, -5, "1", "0/25", 2},
                          {-7, 3, 0, "1", "3/25", 2},
                          {kCap - 800, INT_MAX, INT_MAX, "30", "750/750", 62},
                          {INT_MAX, INT_MAX, INT_MIN, "30", "750/750", 62}}) {
        SCOPED_TRACE(fmt::format("{} to {}", c.last, c.exp));
        GameData::SetLastMergeCount(c.last);
        GameData::SetMergeCount(c.exp);
        GameData::SetBonusBankMergeCount(c.bank);
        OpenPass();
        EXPECT_EQ(TextOf("MergePass/m_Level"), c.level);
        EXPECT_EQ(TextOf("MergePass/m_ProgressTextTop"), c.bar);
        EXPECT_EQ(Shown("OnButtonClaimClicked").size(), c.claimable);
        Go("MergePass/OnButtonCloseClicked");
    }
}

// The replay passes the levels 1 to 3 once more although all six of their cells are collected.
// They must come out ticked, not claimable.
TEST_F(MergePass, AReplayOffersNoRewardThatIsAlreadyCollected) {
    StartSeason(80, {{"lastMergeCount", 0}, {"battlePassBought", 1}});
    MarkClaimed(3);
    OpenPass();
    EXPECT_FALSE(Shows("MergePass/OnButtonClaimClicked"));
    EXPECT_EQ(Shown("m_ImageTick").size(), 6u);
}

TEST_F(MergePass, ASeasonOutlivesItsMonthUntilAllIsCollected) {
    // The clock is set before the start, so Home meets a season of March in the middle of June.
    // Level 31's two cells and the bank are still to be collected.
    SetNow(2025, 6, 15);
    StartSeason(kCap, {{"battlePassBought", 1}, {"bonusBankMergeCount", 60}});
    MarkClaimed(30);
    StateMergePass::AddExp(1);
    EXPECT_EQ(TextOf("Home/MergePassTimeLeft"), "00h 00m");
    OpenPass();
    EXPECT_EQ(TextOf("MergePass/m_Time"), "00h 00m");
    EXPECT_FALSE(Shows("MergePass/m_ButtonActivated"));
    Claim();
    Claim();
    Go("MergePass/OnButtonCloseClicked");
    // All cells are collected now, but 60 points in the bank still buy coins, so closing the pass
    // must not begin the new season yet.
    EXPECT_EQ(Pref("mergePassBuyTime_Month"), 3) << "the bank can still pay";

    OpenPass();
    const Goods before = Owned();
    EXPECT_EQ(TextOf("MergePass/m_BonusBankTextAmount"), "20");
    Tap("MergePass/OnBonusBankClaimedClicked");
    EXPECT_EQ(GainSince(before), (Goods{20, 0, 0}));
    // Fifty points went for 20 coins and 60 - 50 = 10 stay. Had the point added after the season's
    // end been banked, 11 would be left.
    EXPECT_EQ(Pref("bonusBankMergeCount"), 10);
    EXPECT_EQ(TextOf("MergePass/m_BonusBankFlyAmount"), "+20");
    EXPECT_EQ(TextOf("MergePass/m_BonusBankTextAmount"), "0");

    Go("MergePass/OnButtonCloseClicked");
    // The 10 points left buy nothing more, so this closing starts June's season and clears
    // counters, premium and claims together.
    EXPECT_EQ(Pref("mergePassBuyTime_Month"), 6);
    for (const char* key : {"mergeCount", "lastMergeCount", "bonusBankMergeCount", "battlePassBought",
                            "mergePassClaim_free_1", "mergePassClaim_battle_31"})
        EXPECT_EQ(Pref(key), 0) << key;
    EXPECT_EQ(TextOf("Home/MergePassTimeLeft"), "15d 13h");
}

TEST_F(MergePass, TheCountDownRunsOutWhileTheScreenIsOpen) {
    StartSeason(0);
    OpenPass();
    // The clock jumps under an open screen, which has to follow without being reopened. From 18:00
    // on the 30th to the end of the 31st there is one day and a little under six hours.
    SetNow(2025, 3, 30, 18);
    Wait(0.2);
    EXPECT_EQ(TextOf("MergePass/m_Time"), "01d 05h");
    SetNow(2025, 3, 31, 23);
    Wait(0.2);
    EXPECT_EQ(TextOf("MergePass/m_Time"), "00h 59m");
    EXPECT_TRUE(Shows("MergePass/OnButtonActivateClicked"));
    Do("clock 3600");
    Wait(0.2);
    EXPECT_EQ(TextOf("MergePass/m_Time"), "00h 00m");
    EXPECT_FALSE(Shows("MergePass/OnButtonActivateClicked"));
}

TEST_F(MergePass, HomeStartsASeasonAndPointsToWhatCanBeCollected) {
    StartAtHome();
    EXPECT_THAT(Popups(), ElementsAre("Home")) << "nothing opens by itself on the first visit";
    EXPECT_EQ(Pref("mergePassBuyTime_Month"), 3);
    EXPECT_EQ(TextOf("Home/MergePassTimeLeft"), "24d 13h");
    EXPECT_TRUE(Shows("Home/MergePassBadge"));

    // The day's offer has had its turn.
    TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
    // The pass opens by itself this time because level 1's free reward waits. Once that is
    // collected, the third start below opens nothing.
    StartAtHome();
    ASSERT_THAT(Popups(), ElementsAre("Home", "MergePass"));
    Wait(0.1);
    Claim();
    Go("MergePass/OnButtonCloseClicked");
    EXPECT_FALSE(Shows("Home/MergePassBadge"));

    StartAtHome();
    EXPECT_THAT(Popups(), ElementsAre("Home"));
}

TEST_F(MergePass, TheBubbleExplainsACellAndSpendsTheNextTap) {
    // Thirty points reach level 2, which gives each kind of cell: level 1 free is collected, level
    // 1 premium lacks premium, level 3 is not reached, and level 2 free can be claimed and so has
    // no bubble.
    StartSeason(30, {{"mergePassClaim_free_1", 1}});
    OpenPass();
    struct Case {
        int level;
        bool isFree;
        std::string text;
    };
    for (const Case& c : {Case{1, true, "This reward has already\nbeen collected!"},
                          {1, false, "Unlock this stage and activate the\nDevur Arer to get this reward!"},
                          {3, true, "Match more block to unlock this\nstage and get this reward!"}}) {
        TapCell(c.level, c.isFree);
        EXPECT_EQ(TextOf("MergePass/m_InformationText"), c.text);
        Tap("MergePass/OnCloseInformationClicked");
    }
    TapCell(2, true);
    EXPECT_FALSE(Shows("MergePass/m_Information"));

    for (const char* control : {"OnButtonClaimClicked", "OnButtonInfoClicked", "OnButtonActivateClicked",
                                "OnBonusBankClickClicked"}) {
        // Level 31 premium pays coins, hammers and colour hammers, hence three rewards with two
        // separators between them. The tap that follows may only close the bubble.
        TapCell(31, false);
        EXPECT_EQ(Shown("m_InformationRewardList").size(), 3u);
        EXPECT_EQ(Shown("m_InformationRewardSeparatorList").size(), 2u);
        Tap(fmt::format("MergePass/{}", control));
        EXPECT_FALSE(Shows("MergePass/m_Information")) << control;
    }
    EXPECT_THAT(Popups(), ElementsAre("Home", "MergePass"));
    // The claim button was among the tapped controls, so an unclaimed level 2 shows that the tap
    // did not reach it.
    EXPECT_FALSE(GameData::IsMergePassClaim(true, 2));

    // Level 6 free is cell 10 with {0, 1, 1}: two kinds of goods and one separator.
    TapCell(6, true);
    EXPECT_EQ(Shown("m_InformationRewardList").size(), 2u);
    EXPECT_EQ(Shown("m_InformationRewardSeparatorList").size(), 1u);
}

TEST_F(MergePass, TheBubbleLiesWhollyInViewAndPointsAtWhatWasTapped) {
    StartSeason(0, {{"mergePassClaim_free_1", 1}});
    OpenPass();
    const auto expectBeside = [this](const std::string& path) {
        SCOPED_TRACE(path);
        Tap(path);
        Wait(0.3);
        // The part of the list that is really visible is the scroll area cut to the display, and
        // the panel must fit into that.
        const Box view = ObjectAt("MergePass/m_ScrollRect").WorldRect().Overlap(Display::Bounds());
        const Box panel = ObjectAt("MergePass/m_InformationPanel").WorldRect();
        const Vec2 tip = ObjectAt("MergePass/m_InformationTail").WorldPosition();
        EXPECT_TRUE(view.Contains(panel.min) && view.Contains(panel.max));
        EXPECT_TRUE(ObjectAt(path).WorldRect().Contains(tip));
        // The negative growth narrows the panel sideways, so the tip may stand a little above or
        // below it but has to keep away from the corners.
        EXPECT_TRUE(panel.Grown({-40, 30}).Contains(tip));

        // The next bubble follows one that was closed while it grew.
        Tap(path);
        Tap(path);
        Tap("MergePass/OnButtonInfoClicked");
    };
    // Visits both columns at the top, at the last level and back near the top, so the bubble is
    // tried at either end of the list.
    for (const int cell : {0, 1, 6, 7, 60, 61, 2, 3})
        expectBeside(fmt::format("MergePass/OnButtonClickClicked[{}]", cell));
    expectBeside("MergePass/OnBonusBankClickClicked");
}

TEST_F(MergePass, BuyingPremiumUnlocksWhatIsReached) {
    StartSeason(80);
    OpenPass();
    Go("MergePass/OnButtonActivateClicked");
    Do("service store fail");
    Tap("MergePassActivate/OnBoughtBattlePass");
    // The failure has to appear before its disappearance is awaited, so the second attempt starts
    // after the first has been reported.
    WaitUntil([this] { return State()["overlay"] == "PURCHASE FAILED"; });
    WaitUntil([this] { return State()["overlay"].is_null(); });
    EXPECT_FALSE(GameData::IsBattlePassBought());

    Do("service store ok");
    Buy("MergePassActivate/OnBoughtBattlePass");
    Wait(2.5);
    EXPECT_THAT(Popups(), ElementsAre("Home", "MergePass"));
    EXPECT_EQ(Pref("battlePassBought"), 1);
    EXPECT_TRUE(Shows("MergePass/m_ButtonActivated"));
    EXPECT_FALSE(Shows("MergePass/m_ImageLock"));
    // Eighty points reach level 3. Premium doubles the claimable cells from 3 to 6 on the open
    // screen, without reopening it.
    EXPECT_EQ(Shown("OnButtonClaimClicked").size(), 6u);
    EXPECT_EQ(State()["shield"], false);
}

// The answer arrives with another pop-up on top. The grant must go through and the info pop-up
// must stay, although a purchase normally closes its own pop-up.
TEST_F(MergePass, ALatePurchaseIsGrantedAndClosesNoOtherPopUp) {
    BuyPremiumAndGiveUpWaiting();
    Go("MergePass/OnButtonInfoClicked");

    Do("service store ok");
    Wait(2.5);
    EXPECT_THAT(Popups(), ElementsAre("Home", "MergePass", "MergePassInfo"));
    Go("MergePassInfo/OnButtonCloseClicked");
    EXPECT_EQ(Pref("battlePassBought"), 1);
    EXPECT_EQ(Shown("OnButtonClaimClicked").size(), 2u);
}

TEST_F(MergePass, AnActivateButtonThatNoLongerSellsLooksDeadUntilItGoes) {
    BuyPremiumAndGiveUpWaiting();

    Do("service store ok");
    WaitUntil([] { return GameData::IsBattlePassBought(); });
    for (int frame = 0; Shows("MergePass/OnButtonActivateClicked"); ++frame) {
        ASSERT_LT(frame, 120);
        Wait(Time::kFrameSeconds);
        // The button may have gone during the wait, so it is looked up again before its state is
        // asked.
        if (Shows("MergePass/OnButtonActivateClicked")) {
            ASSERT_FALSE(IsInteractable("MergePass/OnButtonActivateClicked")) << "frame " << frame;
        }
    }
    EXPECT_TRUE(Shows("MergePass/m_ButtonActivated"));
}

// Taps both buttons of the sale in each of 150 frames, through the closing of the purchase pop-up
// and beyond. No store sheet may open again, and the pop-up may not return once closed.
TEST_F(MergePass, PremiumIsSoldOnceHoweverQuicklyThePlayerTaps) {
    StartSeason(80);
    OpenPass();
    Go("MergePass/OnButtonActivateClicked");
    Buy("MergePassActivate/OnBoughtBattlePass");
    ASSERT_EQ(Pref("battlePassBought"), 1);
    bool purchasePopUpHasClosed = false;
    for (int tries = 0; tries < 150; ++tries) {
        Wait(Time::kFrameSeconds);
        for (const char* path :
             {"MergePassActivate/OnBoughtBattlePass", "MergePass/OnButtonActivateClicked"}) {
            TapBlindly(path);
            ASSERT_EQ(State()["sheet"], nullptr) << path << ", try " << tries;
            const bool purchasePopUpIsOpen = testing::Value(Popups(), Contains("MergePassActivate"));
            ASSERT_FALSE(purchasePopUpHasClosed && purchasePopUpIsOpen) << path << ", try " << tries;
            // Updated after the assertion, so the first frame without the pop-up is remembered and
            // a later one with it fails.
            purchasePopUpHasClosed = purchasePopUpHasClosed || !purchasePopUpIsOpen;
        }
    }
    EXPECT_THAT(Popups(), ElementsAre("Home", "MergePass"));
    EXPECT_TRUE(Shows("MergePass/m_ButtonActivated"));
}

}  // namespace
