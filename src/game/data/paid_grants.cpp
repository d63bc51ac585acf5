#include "game/data/paid_grants.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/storage/prefs.h"
#include "framework/json_extension.h"
#include "game/data/game_data.h"
#include "services/backend/backend_client.h"
#include "services/settings.h"

using namespace Kestrum::ExtensionMethods::JSONExtension;

namespace GameData {
namespace {

/// The purchases made here: each with its id, product, goods, account (empty for a guest) and whether the
/// backend has it. Those that it has leave once the local data no longer holds them.
constexpr std::string_view kOwnGrants = "PaidGrants";
/// The ids of the grants whose goods the local data holds.
constexpr std::string_view kHeldGrants = "PaidGrantsHeld";

/// What a purchase can bring in numbers: its name in a grant and in a save, and how it is added to.
struct Amount {
    const char* key;
    const char* saveKey;
    int PaidGoods::*field;
    void (*add)(int);
};

constexpr Amount kAmounts[] = {{"coins", "CoinQuantity", &PaidGoods::coins, IncreaseGem},
                               {"hammers", "HammerQuantity", &PaidGoods::hammers, IncreaseHammeQuanlity},
                               {"colors", "ColorQuantity", &PaidGoods::colors, IncreaseBoosterColorQuanlity}};

std::string TextOf(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

Json Stored(std::string_view key) {
    const Json list = Parse(Prefs::GetText(key));
    return list.is_array() ? list : Json::array();
}

void Store(std::string_view key, const Json& list) {
    Prefs::SetText(key, list.dump());
}

/// This device's purchases; those noted before purchases had a product are left to the save alone.
Json OwnGrants() {
    Json own = Json::array();
    for (const Json& grant : Stored(kOwnGrants)) {
        if (grant.is_object() && grant.contains("product")) own.push_back(grant);
    }
    return own;
}

bool Lists(const Json& ids, const Json& id) {
    return std::ranges::find(ids, id) != ids.end();
}

int SeasonNumber() {
    return CurrentMergePass().Year() * 100 + CurrentMergePass().Month();
}

/// A pass lasts for the season in which it was bought. A download of an earlier season, which this device
/// had left behind when it bought the pass, gives way to that season, as the renewal would have.
void KeepPass(int season) {
    const std::optional<DateTime> bought = SeasonStart(season / 100, season % 100);
    if (bought && *bought <= DateTime::Now() && season > SeasonNumber()) StartMergePassSeason(*bought);
    if (season == SeasonNumber()) SetIsBattlePassBought(true);
}

/// A grant as the backend keeps it.
Json Sent(const Json& own, std::string_view account) {
    Json goods = Json::object();
    for (const Amount& amount : kAmounts) goods[amount.key] = GetInt(own, amount.key, 0);
    goods["pass"] = GetBool(own, "pass", false);
    goods["noAds"] = GetBool(own, "noAds", false);
    goods["season"] = GetInt(own, "season", 0);
    return {{"userId", account}, {"id", own["id"]}, {"product", own["product"]}, {"goods", goods}};
}

/// Drops the purchases that the backend has and the local data no longer holds.
void StoreOwn(const Json& own) {
    const Json held = Stored(kHeldGrants);
    Json kept = Json::array();
    for (const Json& grant : own) {
        if (!GetBool(grant, "sent", false) || Lists(held, grant["id"])) kept.push_back(grant);
    }
    Store(kOwnGrants, kept);
}

}  // namespace

std::optional<DateTime> SeasonStart(int year, int month) {
    const DateTime first(year, month, 1);
    if (first.Year() != year || first.Month() != month) return std::nullopt;
    return first;
}

PaidGoods PaidGoodsHeld() {
    return {GetGem(), BoosterHammerQuanlity(), BoosterColorQuanlity(), IsBattlePassBought(), IsRemoveAds()};
}

void RecordPaidGrant(const PaidGoods& before, std::string_view product, std::string_view account) {
    const PaidGoods now = PaidGoodsHeld();
    Json grant{{"id", Device::NewId()}, {"product", product}};
    bool brings = false;
    for (const Amount& amount : kAmounts) {
        grant[amount.key] = std::max(now.*amount.field - before.*amount.field, 0);
        brings = brings || grant[amount.key] != 0;
    }
    grant["pass"] = now.pass && !before.pass;
    grant["noAds"] = now.noAds && !before.noAds;
    if (!brings && !grant["pass"].get<bool>() && !grant["noAds"].get<bool>()) return;
    // Only a pass belongs to a season; any other purchase stands whatever season is stored, or none yet.
    grant["season"] = grant["pass"].get<bool>() ? SeasonNumber() : 0;
    grant["account"] = account;
    grant["sent"] = false;

    Json own = OwnGrants();
    own.push_back(grant);
    Json held = Stored(kHeldGrants);
    held.push_back(grant["id"]);
    Store(kHeldGrants, held);
    StoreOwn(own);
}

std::vector<Json> UnsentPaidGrants(std::string_view account) {
    Json own = OwnGrants();
    std::vector<Json> unsent;
    for (Json& grant : own) {
        if (TextOf(grant, "account").empty()) grant["account"] = account;
        if (grant["account"] == account && !GetBool(grant, "sent", false))
            unsent.push_back(Sent(grant, account));
    }
    StoreOwn(own);
    return unsent;
}

bool HasUnsentPaidGrants(std::string_view account) {
    return std::ranges::any_of(OwnGrants(), [account](const Json& grant) {
        const std::string buyer = TextOf(grant, "account");
        return (buyer.empty() || buyer == account) && !GetBool(grant, "sent", false);
    });
}

void SetPaidGrantSent(std::string_view id) {
    Json own = OwnGrants();
    for (Json& grant : own) {
        if (grant["id"] == id) grant["sent"] = true;
    }
    StoreOwn(own);
}

void RenamePaidGrant(std::string_view id) {
    const std::string renamed = Device::NewId();
    Json own = OwnGrants();
    for (Json& grant : own) {
        if (grant["id"] == id) grant["id"] = renamed;
    }
    Json held = Stored(kHeldGrants);
    for (Json& each : held) {
        if (each == id) each = renamed;
    }
    Store(kHeldGrants, held);
    StoreOwn(own);
}

Json ReadPaidGrants(std::string_view answer, std::string_view account) {
    const Json reply = Parse(std::string(answer));
    if (!reply.is_object() || !reply.contains("grants") || !reply["grants"].is_array())
        throw std::runtime_error("The backend's paid grants are not a list.");
    for (const Json& grant : reply["grants"]) {
        BackendClient::CheckGrant(grant);
        if (!Settings::Get().ProductById(grant["product"].get<std::string>()))
            throw std::runtime_error(
                fmt::format("A paid grant is of an unknown product, {}.", grant["product"].dump()));
        if (!grant.contains("account") || grant["account"] != account)
            throw std::runtime_error("A paid grant of another account came with this one's.");
    }
    return reply["grants"];
}

bool AddMissingGrants(const Json& grants) {
    Json held = Stored(kHeldGrants);
    bool added = false;
    for (const Json& grant : grants) {
        const Json& goods = grant["goods"];
        // Ad removal stays with the device and out of the save, so a save that lists its grant lacks it.
        if (goods["noAds"].get<bool>() && !IsRemoveAds()) RemoveAd();
        if (Lists(held, grant["id"])) continue;
        for (const Amount& amount : kAmounts) amount.add(goods[amount.key].get<int>());
        if (goods["pass"].get<bool>()) KeepPass(goods["season"].get<int>());
        held.push_back(grant["id"]);
        added = true;
    }
    if (added) Store(kHeldGrants, held);
    return added;
}

Json HeldGrants() {
    return Stored(kHeldGrants);
}

Json CheckedHeldGrants(const Json& data) {
    if (!data.contains(kPaidGrantsMember)) return Json::array();
    const Json& ids = data[kPaidGrantsMember];
    if (!ids.is_array() || !std::ranges::all_of(ids, BackendClient::IsGrantId))
        throw std::runtime_error("The cloud save has no usable \"PaidGrants\"");
    return ids;
}

void SetHeldGrants(const Json& ids) {
    Store(kHeldGrants, ids);
    StoreOwn(OwnGrants());
}

void LeaveOutOtherAccounts(Json& data, std::string_view account) {
    Json& ids = data[kPaidGrantsMember];
    for (const Json& grant : OwnGrants()) {
        const std::string buyer = TextOf(grant, "account");
        if (buyer.empty() || buyer == account || !Lists(ids, grant["id"])) continue;
        for (const Amount& amount : kAmounts)
            data[amount.saveKey] =
                std::max(data[amount.saveKey].get<int>() - GetInt(grant, amount.key, 0), 0);
        if (GetBool(grant, "pass", false)) data["IsBattlePassBought"] = false;
        ids.erase(std::ranges::find(ids, grant["id"]));
    }
}

void ForgetHeldGrants() {
    Prefs::Delete(kHeldGrants);
    for (const std::string_view key : {"PaidGrantsUnsent", "PaidGrantNumber"}) Prefs::Delete(key);
    StoreOwn(OwnGrants());
}

void HandGrantsToGuest(std::string_view account) {
    Json own = OwnGrants();
    for (Json& grant : own) {
        if (grant["account"] != account) continue;
        grant["account"] = "";
        grant["sent"] = false;
    }
    StoreOwn(own);
}

}  // namespace GameData
