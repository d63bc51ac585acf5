#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"

/// What was bought with money. The backend keeps each account's grants, and they are the truth: every sync
/// reads them and adds, once, each grant whose goods the local data does not hold. The local data lists the
/// ids of those it holds, and so does every save that it uploads. A purchase made here is kept here, with
/// its account, until the backend has it.
namespace GameData {

/// What a purchase can bring.
struct PaidGoods {
    int coins = 0;
    int hammers = 0;
    int colors = 0;
    bool pass = false;
    bool noAds = false;
};
PaidGoods PaidGoodsHeld();

/// Notes what a purchase of the product has just brought, the goods from `before` to now, as a grant of
/// `account`, or of the guest when it is empty. Its id is drawn by chance, 128 bits.
void RecordPaidGrant(const PaidGoods& before, std::string_view product, std::string_view account);

/// The grants bought here for the account that the backend has yet to keep, as they are sent. A guest's go
/// to the first account that asks.
std::vector<nlohmann::ordered_json> UnsentPaidGrants(std::string_view account);
bool HasUnsentPaidGrants(std::string_view account);
void SetPaidGrantSent(std::string_view id);
/// The backend knows another purchase by that id: this one takes a new one.
void RenamePaidGrant(std::string_view id);

/// The grants of the backend's answer, all of them the account's. Throws std::runtime_error, with a reason,
/// when one is malformed, of an unknown product or of another account.
nlohmann::ordered_json ReadPaidGrants(std::string_view answer, std::string_view account);
/// Adds, once, each grant whose goods the local data does not hold, and ad removal, which no save carries,
/// from every grant that brings it. True when it added any grant.
bool AddMissingGrants(const nlohmann::ordered_json& grants);

/// The member of a save that lists the ids of the grants whose goods it holds.
constexpr const char* kPaidGrantsMember = "PaidGrants";
/// The ids of the grants that the local data holds, as a save lists them.
nlohmann::ordered_json HeldGrants();
/// From a downloaded save. Throws std::runtime_error, with nothing changed, for a malformed list.
nlohmann::ordered_json CheckedHeldGrants(const nlohmann::ordered_json& data);
void SetHeldGrants(const nlohmann::ordered_json& ids);
/// A save for that account: without what purchases made here for other accounts brought.
void LeaveOutOtherAccounts(nlohmann::ordered_json& data, std::string_view account);

/// The first day of that month, unless there is no such month.
std::optional<DateTime> SeasonStart(int year, int month);

/// With the account's data, at a sign-out. Purchases that the backend has yet to keep stay.
void ForgetHeldGrants();
/// The account has gone, so the purchases made here for it go with the guest.
void HandGrantsToGuest(std::string_view account);

}  // namespace GameData
