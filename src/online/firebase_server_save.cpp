#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "framework/action_extension.h"
#include "framework/json_extension.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/scene_loader.h"
#include "framework/utility/utility.h"
#include "game/data/cloud_save.h"
#include "game/data/game_data.h"
#include "game/data/paid_grants.h"
#include "online/firebase_auth.h"
#include "online/firebase_server.h"
#include "services/backend/backend_link.h"
#include "services/settings.h"
#include "services/store/store.h"

using Kestrum::ExtensionMethods::JSONExtension::Json;
using Kestrum::ExtensionMethods::JSONExtension::Parse;
using Node = BackendResult<std::optional<std::string>>;

namespace {

constexpr std::string_view kStep = "[FirebaseAuth]>>LoadPlayer>>IELoadPlayer2";

/// A summary that promised more than its data held. Downloading for it again would reload the scene for ever.
PerRun<std::string> overstatedMeta;

void Note(std::string_view step) {
    Log::Info("{}{}", kStep, step);
}

/// Logs the reason when there is to be no sync, unless `quietly`: then the caller simply waits for the next.
bool MaySync(bool quietly = false) {
    if (!FirebaseAuth::I().IsLoggedIn()) {
        if (!quietly) Log::Error("[FirebaseAuth]>>LoadPlayer-NotLogin");
    } else if (FirebaseAuth::I().IsAnonymous()) {
        if (!quietly) Log::Info("[FirebaseAuth]>>LoadPlayer-NoSaveForGuest");
    } else if (!Kestrum::Utility::HasInternet()) {
        if (!quietly) Log::Error("[FirebaseAuth]>>LoadPlayer-NoInternet");
    } else {
        return true;
    }
    return false;
}

/// Which way the save has to go; nothing, with the reason logged, when that cannot be told.
std::optional<int> Direction(const Node& meta, bool isSigningOut) {
    if (!meta) {
        Log::Error("{}>>GetUserMeta-Error", kStep);
        Log::Error("{}", meta.Failure().message);
        return std::nullopt;
    }
    Note(">>GetUserMeta-Success");
    Note(">>CheckMeta");
    Note(*meta ? ">>CheckMeta>>Exist" : ">>CheckMeta>>NoExist");
    if (!*meta) return GameData::kUpload;

    try {
        const int status = GameData::CompareCloudSave(Parse(**meta));
        Note(fmt::format(">>CheckMeta>>Exist-status_{0}", status));
        if (status == GameData::kDownload && **meta == *overstatedMeta) return GameData::kUpload;
        if (status != GameData::kLevel) return status;
    } catch (const std::exception& failure) {
        Log::Error("{}>>CheckMeta>>Exist-UnknownError", kStep);
        LogFailure(failure);
        return std::nullopt;
    }
    // Equal summaries say nothing of the rest, so the side that may hold news wins.
    if (GameData::AwaitsFirstSync()) return GameData::kDownload;
    return isSigningOut ? GameData::kUpload : GameData::kLevel;
}

bool Apply(const Node& data, const std::string& meta) {
    try {
        if (!data) throw std::runtime_error(data.Failure().message);
        GameData::ApplyCloudSave(Parse(data->value_or("")));
    } catch (const std::exception& failure) {
        LogFailure(failure);
        return false;
    }
    if (GameData::CompareCloudSave(Parse(meta)) == GameData::kDownload) *overstatedMeta = meta;
    return true;
}

std::string CloudDocument(std::string_view account) {
    Json data = GameData::GetCloudSave();
    GameData::LeaveOutOtherAccounts(data, account);
    const Json document{{"Meta", GameData::GetCloudMeta()}, {"Data", data}};
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Whether the sync may go on after sending a grant.
bool Kept(const BackendResult<>& reply, const std::string& id) {
    if (reply) {
        GameData::SetPaidGrantSent(id);
        return true;
    }
    const BackendFailure& failure = reply.Failure();
    Log::Error("{}>>KeepGrant-Error", kStep);
    Log::Error("{}", failure.message);
    if (failure.kind != BackendFailure::Kind::Refused) return false;
    // Another purchase has the id: this one is sent again, under a new one, by the next sync.
    if (failure.status == Backend::kConflict) GameData::RenamePaidGrant(id);
    // A grant that the backend cannot take stays with the goods that it brought here. Any other refusal,
    // such as an ended session, leaves it to be sent again.
    if (failure.status != Backend::kBadRequest) return false;
    GameData::SetPaidGrantSent(id);
    return true;
}

/// The account's grants; none, with the reason logged, when they cannot be had.
std::optional<Json> AccountGrants(const BackendResult<std::string>& reply, std::string_view account) {
    try {
        if (!reply) throw std::runtime_error(reply.Failure().message);
        return GameData::ReadPaidGrants(*reply, account);
    } catch (const std::exception& failure) {
        Log::Error("{}>>ReadGrants-Error", kStep);
        LogFailure(failure);
        return std::nullopt;
    }
}

/// Adds the account's grants that the local data lacks. Ad removal that another install bought takes effect
/// as a purchase here would: the banner goes, and so do the offers that sell it.
bool AddGrants(const Json& grants) {
    const bool hadNoAds = GameData::IsRemoveAds();
    const bool added = GameData::AddMissingGrants(grants);
    if (!hadNoAds && GameData::IsRemoveAds()) AdsManager::I().PurchaseRemoveAds();
    return added;
}

/// What can be bought once for each account, by product key, and whether the local data holds it.
constexpr std::pair<std::string_view, bool (*)()> kSoldOnce[] = {{"mergePass", GameData::IsBattlePassBought},
                                                                 {"removeAds", GameData::IsRemoveAds},
                                                                 {"shopNoAds", GameData::IsRemoveAds},
                                                                 {"offerNoAds", GameData::IsRemoveAds}};

}  // namespace

void FirebaseServer::OnCreate() {
    Store& store = Store::Get();
    store.OrderGranting.Add(this, [this](const std::string&) { _beforeGrant = GameData::PaidGoodsHeld(); });
    store.OrderConfirmed.Add(this, [this](const std::string& product) {
        const FirebaseAuth& auth = FirebaseAuth::I();
        GameData::RecordPaidGrant(_beforeGrant, product,
                                  auth.IsAnonymous() ? "" : auth.GetUserIdReal().value_or(""));
        UploadPaidGrants();
    });
    store.SetSaleCheck(this, [this](const Product& product, auto answer) { CheckSale(product, answer); });
}

void FirebaseServer::UploadPaidGrants() {
    if (MaySync(true) && GameData::HasUnsentPaidGrants(*FirebaseAuth::I().GetUserIdReal())) LoadPlayer(true);
}

void FirebaseServer::CheckSale(const Product& product,
                               std::function<void(std::optional<PurchaseFailure>)> answer) {
    const auto* once =
        std::ranges::find(kSoldOnce, product.key, &std::pair<std::string_view, bool (*)()>::first);
    if (once == std::end(kSoldOnce) || FirebaseAuth::I().IsAnonymous()) return answer(std::nullopt);
    // An account that cannot be asked might hold it already.
    if (!MaySync(true)) return answer(PurchaseFailure::StoreUnavailable);
    const std::string account = *FirebaseAuth::I().GetUserIdReal();
    // With the account's grants added, the local data holds what the account holds.
    const auto onGrants = [answer, account, isHeld = once->second](const BackendResult<std::string>& reply) {
        // Another account's data, since a sign-out, takes none of them.
        if (FirebaseAuth::I().GetUserIdReal() != account) return;
        const std::optional<Json> grants = AccountGrants(reply, account);
        if (grants) AddGrants(*grants);
        // An answer after the overlay has let the player go opens no sheet: the player has moved on.
        if (!RestorePanel::I().IsStarted()) return;
        if (!grants) return answer(PurchaseFailure::StoreUnavailable);
        answer(isHeld() ? std::optional(PurchaseFailure::AlreadyOwned) : std::nullopt);
    };
    BackendLink::Ask(this, onGrants, &BackendClient::ReadGrants);
}

RoutineId FirebaseServer::LoadPlayer(bool restart, std::function<void(bool)> callback) {
    Log::Info("[FirebaseAuth]>>LoadPlayer");
    if (MaySync()) return Run(IELoadPlayer1(restart, std::move(callback)));
    Kestrum::ActionExtension::Execute(callback, false);
    return {};
}

Routine FirebaseServer::IELoadPlayer1(bool restart, std::function<void(bool)> callback) {
    Log::Info("[FirebaseAuth]>>LoadPlayer>>IELoadPlayer1-Start");
    const auto userId = FirebaseAuth::I().GetUserId();
    bool success = false;
    // Stepped from here, so that stopping this routine stops that one too.
    Routine sync = IELoadPlayer2(restart, success);
    for (sync.Resume(); !sync.IsDone(); sync.Resume()) {
        co_await NextFrame();
        // After a sign-out the local data is wiped, and must not reach the account.
        if (FirebaseAuth::I().GetUserId() != userId) break;
    }
    if (success) GameData::SetAwaitsFirstSync(false);
    Log::Info("[FirebaseAuth]>>LoadPlayer>>IELoadPlayer1-End");
    Kestrum::ActionExtension::Execute(callback, success);
}

// The purchases made here for the account go to its record, and the record is read whole, before anything
// else: whichever way the save then goes, the local data ends up holding every grant of the account.
Routine FirebaseServer::IELoadPlayer2(bool restart, bool& success) {
    Note("-Start");
    const std::string account = FirebaseAuth::I().GetUserIdReal().value_or("");
    const std::string path = "UserData/" + *FirebaseAuth::I().GetUserId();
    const std::vector<Json> unsent = GameData::UnsentPaidGrants(account);
    for (const Json& grant : unsent) {
        const auto kept = BackendLink::Begin(this, &BackendClient::KeepGrant, grant.dump());
        while (!*kept) co_await NextFrame();
        if (!Kept(**kept, grant["id"])) co_return;
    }
    const auto grantsReply = BackendLink::Begin(this, &BackendClient::ReadGrants);
    while (!*grantsReply) co_await NextFrame();
    const std::optional<Json> grants = AccountGrants(**grantsReply, account);
    if (!grants) co_return;

    Note(">>GetUserMeta");
    const auto metaReply = BackendLink::Begin(this, &BackendClient::ReadTree, path + "/Meta");
    while (!*metaReply) co_await NextFrame();
    const Node& meta = **metaReply;
    const std::optional<int> status = Direction(meta, !restart);
    if (!status) co_return;

    if (status == GameData::kDownload) {
        Note(">>Download");
        const auto reply = BackendLink::Begin(this, &BackendClient::ReadTree, path + "/Data");
        while (!*reply) co_await NextFrame();
        if (!Apply(**reply, **meta)) co_return;
    }
    const bool added = AddGrants(*grants);
    if (status == GameData::kUpload || added || !unsent.empty()) {
        Note(">>Save");
        const auto reply = BackendLink::Begin(this, &BackendClient::WriteTree, path, CloudDocument(account));
        while (!*reply) co_await NextFrame();
        if (const auto& written = **reply; !written) co_return Log::Error("{}", written.Failure().message);
        Note(">>Save-Success");
        Note(">>Save-End");
    }
    if (status == GameData::kDownload) {
        if (restart && Scenes::ActiveIndex() == kGameScene) Scenes::Load(kGameScene);
        Note(">>End");
    }
    success = true;
}
