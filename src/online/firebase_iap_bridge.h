#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"

namespace Kestrum::FirebaseService {

/// The ledger, in the preferences, of the store transactions that were logged to the backend. This game logs
/// none, so it stays untouched.
class FirebaseIAPBridge {
public:
    /// Reports nothing.
    static void LogPurchase(const std::string& /*storeTransactionId*/) {}

private:
    friend class PurchaseLedgerTest;

    static constexpr char LedgerKey[] = "Firebase_IAP_LoggedTransactions";
    static constexpr std::size_t MaxLedgerEntries = 64;

    static bool HasLogged(const std::string& id);
    /// Adds the id, keeps the newest, and stores them at once.
    static void MarkLogged(const std::string& id);
    /// Reads the preferences on the first call of a run.
    static std::vector<std::string>& LoadLedger();

    /// Oldest first.
    static inline PerRun<std::optional<std::vector<std::string>>> _ledger;
};

}  // namespace Kestrum::FirebaseService
