#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/action_extension.h"
#include "framework/json_extension.h"
#include "framework/ui/scene_loader.h"
#include "framework/utility/utility.h"
#include "game/data/cloud_save.h"
#include "online/firebase_auth.h"
#include "online/firebase_server.h"
#include "services/backend/backend_link.h"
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
    // Equal summaries say nothing of coins or the pass, so the side that may hold news wins.
    if (GameData::AwaitsFirstSync()) return GameData::kDownload;
    return isSigningOut || GameData::HasUnsentPaidGrants() ? GameData::kUpload : GameData::kLevel;
}

bool Apply(const Node& data, const std::string& meta) {
    try {
        if (!data) throw std::runtime_error(data.Failure().message);
        GameData::ApplyCloudSave(Parse(data->value_or("")), FirebaseAuth::I().GetUserIdReal().value_or(""));
    } catch (const std::exception& failure) {
        LogFailure(failure);
        return false;
    }
    if (GameData::CompareCloudSave(Parse(meta)) == GameData::kDownload) *overstatedMeta = meta;
    return true;
}

std::string CloudDocument() {
    const Json document{{"Meta", GameData::GetCloudMeta()}, {"Data", GameData::GetCloudSave()}};
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void FirebaseServer::OnCreate() {
    Store& store = Store::Get();
    store.OrderGranting.Add(this, [this](const std::string&) { _beforeGrant = GameData::PaidGoodsHeld(); });
    store.OrderConfirmed.Add(this, [this](const std::string&) {
        const FirebaseAuth& auth = FirebaseAuth::I();
        GameData::RecordPaidGrant(_beforeGrant, auth.IsAnonymous() ? "" : auth.GetUserIdReal().value_or(""));
        UploadPaidGrants();
    });
}

void FirebaseServer::UploadPaidGrants() {
    if (GameData::HasUnsentPaidGrants() && MaySync(true)) LoadPlayer(true);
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

Routine FirebaseServer::IELoadPlayer2(bool restart, bool& success) {
    Note("-Start");
    const std::string path = "UserData/" + *FirebaseAuth::I().GetUserId();
    Note(">>GetUserMeta");
    const auto metaReply = BackendLink::Begin(this, &BackendClient::ReadTree, path + "/Meta");
    while (!*metaReply) co_await NextFrame();
    const Node& meta = **metaReply;
    const std::optional<int> status = Direction(meta, !restart);

    if (status == GameData::kDownload) {
        Note(">>Download");
        const auto reply = BackendLink::Begin(this, &BackendClient::ReadTree, path + "/Data");
        while (!*reply) co_await NextFrame();
        if (!Apply(**reply, **meta)) co_return;
    }
    // A download that lacked purchases of this device has had them added, and they go up at once.
    if (status == GameData::kUpload || (status == GameData::kDownload && GameData::HasUnsentPaidGrants())) {
        Note(">>Save");
        const std::string document = CloudDocument();
        const auto reply = BackendLink::Begin(this, &BackendClient::WriteTree, path, document);
        while (!*reply) co_await NextFrame();
        if (const auto& written = **reply; !written) co_return Log::Error("{}", written.Failure().message);
        // Unless a purchase has come in meanwhile.
        if (document == CloudDocument()) GameData::SetPaidGrantsSent();
        Note(">>Save-Success");
        Note(">>Save-End");
    }
    if (status == GameData::kDownload) {
        if (restart && Scenes::ActiveIndex() == kGameScene) Scenes::Load(kGameScene);
        Note(">>End");
    }
    if (status) GameData::ClaimPaidGrants(FirebaseAuth::I().GetUserIdReal().value_or(""));
    success = status.has_value();
}
