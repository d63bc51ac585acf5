/*
 * Checks that the ledger of logged purchases, a comma-separated text in the preferences, drops its
 * oldest entries first, survives a restart and leaves empty or repeated entries as they are.
 */
#include "engine/storage/prefs.h"
#include "online/firebase_iap_bridge.h"
#include "support/engine_test.h"

namespace Kestrum::FirebaseService {

class PurchaseLedgerTest : public EngineTest {
protected:
    static constexpr char kKey[] = "Firebase_IAP_LoggedTransactions";
    static constexpr auto HasLogged = &FirebaseIAPBridge::HasLogged;
    static constexpr auto MarkLogged = &FirebaseIAPBridge::MarkLogged;
};

TEST_F(PurchaseLedgerTest, KeepsTheNewest64AcrossRuns) {
    FirebaseIAPBridge::LogPurchase("0");
    EXPECT_FALSE(Prefs::Has(kKey) || HasLogged(""));
    // These are 65 entries for 64 places, so "1" falls out and "2" to "65" stay.
    for (int id = 1; id <= 65; ++id) MarkLogged(std::to_string(id));
    Restart();
    EXPECT_THAT(Prefs::GetText(kKey), testing::MatchesRegex("2,3,.*,64,65"));
    EXPECT_TRUE(HasLogged("2") && !HasLogged("1"));
}

TEST_F(PurchaseLedgerTest, KeepsEmptyAndRepeatedEntries) {
    Prefs::SetText(kKey, "a,,b,");
    MarkLogged("a");
    EXPECT_EQ(Prefs::GetText(kKey), "a,,b,,a");
}

}  // namespace Kestrum::FirebaseService
