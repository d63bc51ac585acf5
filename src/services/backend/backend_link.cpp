#include "services/backend/backend_link.h"

#include <atomic>

#include "backend/server.h"
#include "engine/core/dispatcher.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"
#include "services/service_line.h"
#include "services/settings.h"

namespace BackendLink {
namespace {

/// A component, so that the server stops after the workers that talk to it, and before the log closes.
struct Link final : Component {
    Setup setup;
    std::optional<Backend::Server> server;
    std::optional<BackendClient> client;
    std::atomic<bool> isConnected = false;
    /// One request at a time: a board that is read after a post shows it, and a backend that hangs ties up
    /// only one worker.
    ServiceLine requests;

    std::optional<BackendUser> user;
    bool isUserKnown = false;
    std::optional<std::string> lostAccount;
    Event<> userChanged;
};

PerRun<Link*> current;

Link& Current() {
    return **current;
}

}  // namespace

void Prepare(Setup setup) {
    *current = &Scenes::System().AddChild().Add<Link>();
    Current().setup = std::move(setup);
}

void Connect() {
    Link& link = Current();
    const std::filesystem::path& folder = Host::Current().Options().dataDir;
    // A new database of the built-in server, in place of one gone, emptied or damaged, knows no session: the
    // game signs in afresh at once, keeping the install's secret, and sends what it has again.
    const auto isMadeAnew = std::make_shared<bool>(false);
    if (link.setup.url.empty()) {
        const auto replaced = [](std::string_view fault, std::string_view aside) {
            Log::Error("[Backend] The database was damaged ({}). It is kept as {}; starting afresh.", fault,
                       aside);
        };
        link.server.emplace(
            Backend::Options{.dataDir = folder / "backend",
                             .passwordCost = link.setup.passwordCost,
                             .onError = [](std::string_view fault) { Log::Error("[Backend] {}", fault); },
                             .onDamaged = replaced,
                             .onEmpty = [isMadeAnew] { *isMadeAnew = true; }});
    }
    const auto& names = Settings::Get().backend;
    link.client.emplace(BackendClientOptions{
        link.server ? link.server->Url() : link.setup.url, folder, link.server.has_value(),
        names.postScoreFunction, names.ownRankFunction, names.deleteAccountFunction, names.serverInfoPath});
    if (*isMadeAnew) {
        const auto session = link.client->SignOut();
        if (session && !session->user.isAnonymous) link.lostAccount = session->user.id;
    }
    link.isConnected = true;
}

const std::optional<std::string>& AccountLostWithDatabase() {
    return Current().lostAccount;
}

const std::optional<BackendUser>& CurrentUser() {
    return Current().user;
}

Event<>& UserChanged() {
    return Current().userChanged;
}

void RefreshUser() {
    Link& link = Current();
    if (!link.isConnected) return;
    auto user = link.client->CurrentUser();
    if (std::exchange(link.isUserKnown, true) && user == link.user) return;
    link.user = std::move(user);
    link.userChanged();
}

void SignOut() {
    Link& link = Current();
    if (!link.isConnected) return;
    if (const auto session = link.client->SignOut()) Begin(link, &BackendClient::Revoke, *session);
    RefreshUser();
}

void Exchange(Owner owner, Delivery delivery, std::function<void(BackendClient*, std::stop_token)> call,
              std::function<void()> answer) {
    Link& link = Current();
    BackendClient* client = link.isConnected && ServiceLine::Backend().IsUp() ? &*link.client : nullptr;
    const auto deliver = [self = Owner(link), owner, answer = std::move(answer)] {
        Dispatcher::Post(self, RefreshUser);
        Dispatcher::Post(owner, answer);
    };
    link.requests.Send([=, call = std::move(call)](const std::stop_token& stop) {
        call(client, stop);
        if (delivery == Delivery::Direct) return deliver();
        ServiceLine::Backend().Send(deliver);
    });
}

}  // namespace BackendLink
