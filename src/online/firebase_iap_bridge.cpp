/*
 * Keeps a list of store transaction ids as one comma-separated preference text, read once a run
 * and written back whole with each id that is added.
 */
#include "online/firebase_iap_bridge.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace Kestrum::FirebaseService {

bool FirebaseIAPBridge::HasLogged(const std::string& id) {
    return std::ranges::count(LoadLedger(), id) > 0;
}

void FirebaseIAPBridge::MarkLogged(const std::string& id) {
    std::vector<std::string>& ledger = LoadLedger();
    ledger.push_back(id);
    // At 65 ids this drops the first, so the newest 64 stay.
    if (ledger.size() > MaxLedgerEntries) ledger.erase(ledger.begin(), ledger.end() - MaxLedgerEntries);
    Prefs::SetText(LedgerKey, fmt::to_string(fmt::join(ledger, ",")));
    if (!Prefs::Commit())
        Log::Warning("[FirebaseIAPBridge] ledger save failed: the preferences were not stored");
}

std::vector<std::string>& FirebaseIAPBridge::LoadLedger() {
    if (*_ledger) return **_ledger;
    std::vector<std::string>& ledger = _ledger->emplace();
    try {
        const std::string stored = Prefs::GetText(LedgerKey);
        // The added comma ends the last id too, so an empty last id is read back as well. An empty
        // preference gets none and gives no ids.
        std::istringstream ids(stored.empty() ? stored : stored + ',');
        for (std::string id; std::getline(ids, id, ',');) ledger.push_back(id);
    } catch (const std::exception& failure) {
        Log::Warning("[FirebaseIAPBridge] ledger load failed: {}", failure.what());
    }
    return ledger;
}

}  // namespace Kestrum::FirebaseService
