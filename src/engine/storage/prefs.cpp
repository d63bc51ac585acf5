/*
 * Keeps all preferences in memory and collects changes until Commit writes them together. The
 * typed functions all go through Get and Set, and Set records a change in both maps. Open has to
 * come before the first Commit, and before any Set, since it replaces the values in memory.
 */
#include "engine/storage/prefs.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/prefs_file.h"

namespace Prefs {
namespace {

struct Store {
    PrefsFile file;
    PrefsFile::Values values;
    // The latest change for each key, where an absent value means that the key is to be deleted.
    PrefsFile::Values unsaved;
    bool failing = false;
    bool afresh = false;
};

PerRun<Store> store;

}  // namespace

const Value& Get(std::string_view key) {
    static const Value absent;
    // For a stored key the result refers into the map, so a later Set of that key changes what the
    // caller sees.
    const auto found = store->values.find(key);
    return found == store->values.end() ? absent : found->second;
}

void Set(std::string_view key, Value value) {
    // An unchanged value causes no write. The comparison includes the type, so the number 1 and
    // the text "1" differ.
    if (Get(key) == value) return;
    store->unsaved.insert_or_assign(std::string(key), value);
    store->values.insert_or_assign(std::string(key), std::move(value));
}

int GetInt(std::string_view key, int fallback) {
    const int* number = std::get_if<int>(&Get(key));
    return number ? *number : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const std::string* text = std::get_if<std::string>(&Get(key));
    return text ? *text : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

int Increment(std::string_view key) {
    // Capping before adding avoids overflow: 2147483647 is lowered to 2147483646 and comes back as
    // 2147483647. A missing key or a text counts as 0.
    const int count = std::min(GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    SetInt(key, count);
    return count;
}

void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return !std::holds_alternative<std::monostate>(Get(key));
}

// The key stays in memory with an absent value, which Get and Has treat like a key that was never
// there.
void Delete(std::string_view key) {
    Set(key, {});
}

void Open(const std::filesystem::path& file) {
    store->values = store->file.Open(file);
    store->afresh = store->values.empty();
}

bool StartedAfresh() {
    return store->afresh;
}

bool Commit() {
    if (store->unsaved.empty()) return true;
    try {
        store->file.Write(store->unsaved);
    } catch (const std::exception& failure) {
        // Once for each spell of failures, not sixty times a second.
        if (!std::exchange(store->failing, true)) {
            Log::Error("The preferences could not be stored ({}); trying again.", failure.what());
        }
        return false;
    }
    if (std::exchange(store->failing, false)) Log::Info("The preferences are stored again.");
    // Cleared only after a successful write, so failed changes wait here and later ones join or
    // replace them.
    store->unsaved.clear();
    return true;
}

}  // namespace Prefs
