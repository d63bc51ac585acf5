#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/options.h"
#include "engine/core/event.h"
#include "services/backend/backend_client.h"

/// The running game's connection to its backend: the client, the built-in server if there is no other, and
/// the way from the main thread to a worker and back. Main thread only, but for Connect.
namespace BackendLink {

struct Setup {
    /// A shared backend; when empty, the game runs its own.
    std::string url;
    Backend::PasswordCost passwordCost;
};

/// Says which backend this run uses. Nothing is started yet.
void Prepare(Setup setup);

/// Starts the built-in server and reads the last run's sign-in. It blocks, so call it on a worker. Throws
/// when the server cannot start. Until it has returned, every request fails.
void Connect();

/// The account that was signed in to the built-in server when its database had to be made anew at this
/// start: the account went with the old database, and its session was forgotten.
const std::optional<std::string>& AccountLostWithDatabase();

/// Who is signed in, as far as the answers so far have told.
const std::optional<BackendUser>& CurrentUser();
/// Raised when the sign-in first becomes known, and at each change.
Event<>& UserChanged();
/// Takes over the client's sign-in. Every answer does this too.
void RefreshUser();
/// Signs out at once, and tells the server when it can.
void SignOut();

/// Whether an answer waits while the backend's line is on hold. That of a sheet does not.
enum class Delivery { DownTheLine, Direct };

/// Runs `call` on a worker, with no client when the backend is out of reach, and then `answer` on the main
/// thread, unless its owner is gone. Use Ask or Begin.
void Exchange(Owner owner, Delivery delivery, std::function<void(BackendClient*, std::stop_token)> call,
              std::function<void()> answer);

/// Calls a method of the client with these arguments, and gives its result to `then` on the main thread.
template <Delivery How = Delivery::DownTheLine, class Then, class Result, class... Parameters, class... Args>
void Ask(Owner owner, Then then, Result (BackendClient::*method)(Parameters...), Args... arguments) {
    const auto result = std::make_shared<Result>(
        BackendFailure{BackendFailure::Kind::Unreachable, "The server cannot be reached."});
    const auto call = [=](BackendClient* client, const std::stop_token& stop) {
        if (client) *result = (client->*method)(arguments..., stop);
    };
    Exchange(owner, How, call, [result, then] { then(*result); });
}

/// The same for a routine, which polls: `while (!*reply) co_await NextFrame();`.
template <class Result, class... Parameters, class... Args>
std::shared_ptr<const std::optional<Result>> Begin(Owner owner,
                                                   Result (BackendClient::*method)(Parameters...),
                                                   Args... arguments) {
    const auto reply = std::make_shared<std::optional<Result>>();
    Ask(
        owner, [reply](const Result& result) { reply->emplace(result); }, method, arguments...);
    return reply;
}

}  // namespace BackendLink
