/*
 * Checks the player's stored values through the typed accessors on one side and the raw preference
 * keys on the other. Restart stands for a new run of the game, which separates what is written to
 * the preferences from what is only held in memory. The cases cover limits on sums, damaged texts,
 * ignored empty values and what clearing the account removes.
 */
#include "game/data/game_data.h"

#include <climits>

#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace {

using PlayerData = EngineTest;

TEST_F(PlayerData, SumsStartFromTheirDefaultsAndStopAtTheIntegerLimits) {
    GameData::IncreaseGem(-100);
    // The result of 3 shows that a hammer count not stored yet starts from 1, whereas gems start
    // from 0 and may go negative.
    GameData::IncreaseHammeQuanlity(2);
    GameData::IncreaseBoosterColorQuanlity(INT_MAX);
    EXPECT_EQ(Prefs::GetInt("diamond"), -100);
    EXPECT_EQ(Prefs::GetInt("boosterHammer"), 3);
    EXPECT_EQ(Prefs::GetInt("boosterColor"), INT_MAX);
    // -100 + INT_MIN lies below the range of int, so the sum is held at INT_MIN instead of
    // wrapping round.
    GameData::IncreaseGem(INT_MIN);
    EXPECT_EQ(GameData::GetGem(), INT_MIN);
}

TEST_F(PlayerData, TheBestScoreOnlyRisesAndADamagedTextReadsAsZero) {
    // The score is kept as text, and the whole text must be a finite number with a decimal point;
    // a valid beginning as in 12abc is not enough.
    const std::pair<const char*, double> cases[] = {{"1500", 1500}, {"12.5", 12.5}, {"1E+15", 1e15},
                                                    {"", 0},        {"1,5", 0},     {"12abc", 0},
                                                    {"nan", 0},     {"inf", 0},     {"1e999", 0}};
    for (const auto& [text, score] : cases) {
        Prefs::SetText("highestScore", text);
        EXPECT_EQ(GameData::GetHighestScore(), score) << text;
    }
    // The stored 1e999 counts as 0, so this is a rise. The 1000 after it is lower and ignored, and
    // the text is written out in full without an exponent.
    GameData::SetHighestScore(1e17);
    GameData::SetHighestScore(1000);
    EXPECT_EQ(Prefs::GetText("highestScore"), "100000000000000000");
}

TEST_F(PlayerData, TheProfileKeepsItsRandomNameAndIgnoresEmptyValues) {
    const std::string name = GameData::DisplayNameSafe();
    EXPECT_THAT(name, testing::MatchesRegex("Player[0-9]{5}"));
    GameData::SetCountryCode("NZ");
    GameData::SetCountryCode("");
    GameData::SetAvatar("fox");
    GameData::SetAvatar("");
    Restart();
    // Reading the name for the first time also stored it; otherwise a new random one would appear
    // after the restart.
    EXPECT_EQ(Prefs::GetText("DisplayName"), name);
    EXPECT_EQ(GameData::CountryCode(), "NZ");
    EXPECT_EQ(GameData::Avatar(), "fox");
}

TEST_F(PlayerData, OnlyTheSeasonsMonthOutlastsTheRun) {
    EXPECT_EQ(GameData::CurrentMergePass(), DateTime());
    GameData::SetCurrentMergePass(DateTime(2025, 3, 7));
    EXPECT_EQ(GameData::CurrentMergePass(), DateTime(2025, 3, 7));
    Restart();
    // Only month and year are stored, so the 7th lasts as long as the run and comes back as the
    // 1st.
    EXPECT_EQ(GameData::CurrentMergePass(), DateTime(2025, 3, 1));
}

TEST_F(PlayerData, ClearSaveForgetsTheAccountAndItsSeasonButNotTheProfile) {
    const auto gone = {"gameData",
                       "CountryCode",
                       "highestScore",
                       "gamesCount",
                       "diamond",
                       "boosterHammer",
                       "boosterColor",
                       "lastMergeCount",
                       "mergeCount",
                       "bonusBankMergeCount",
                       "battlePassBought",
                       "mergePassBuyTime_Month",
                       "mergePassBuyTime_Year",
                       "mergePassClaim_free_1",
                       "mergePassClaim_battle_31"};
    const auto kept = {"DisplayName", "Avatar",       "RemoveAds",      "sound",
                       "session",     "highestIndex", "Provider_Google"};
    // Every key gets a value first, so that a missing key afterwards can only be the work of
    // ClearSave.
    for (const auto& keys : {gone, kept}) {
        for (const char* key : keys) Prefs::SetInt(key, 1);
    }
    GameData::SetCurrentMergePass(DateTime(2025, 3, 1));
    // False selects the battle track, so this reads the key mergePassClaim_battle_31 seeded above.
    EXPECT_TRUE(GameData::IsMergePassClaim(false, 31));

    GameData::ClearSave();
    for (const char* key : gone) EXPECT_FALSE(Prefs::Has(key)) << key;
    for (const char* key : kept) EXPECT_TRUE(Prefs::Has(key)) << key;
    // Checked without a restart, so the copy held in memory has to be reset along with the stored
    // month and year.
    EXPECT_EQ(GameData::CurrentMergePass(), DateTime());
}

}  // namespace
