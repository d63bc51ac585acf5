/*
 * Turns calls on the backend into HTTP exchanges and their JSON answers into typed results. Public
 * calls go out through Send, or through SendSignedIn when they act for the current user; Read then
 * parses the answer and makes anything unexpected a failure instead of an exception. The sign-in
 * calls end in OpenSession, which stores the new session before it reports the user. The
 * credential store is the shared state: SendSignedIn takes its token from there, and on an
 * unauthorized answer renews the session and repeats the request once.
 */
#include "services/backend/backend_client.h"

#include <condition_variable>
#include <mutex>

#include <nlohmann/json.hpp>

#include "backend/grants.h"
#include "engine/net/http.h"
#include "services/backend/http_exchange.h"

namespace {

using Json = nlohmann::ordered_json;
using Kind = BackendFailure::Kind;

BackendFailure StorageFailure() {
    return {Kind::Storage, "The sign-in cannot be stored."};
}

BackendClientOptions Normalized(BackendClientOptions options) {
    while (options.url.ends_with('/')) options.url.pop_back();
    return options;
}

// Names may hold broken UTF-8, on which a plain dump would throw. Here the bad bytes are replaced
// and the request still goes out.
HttpExchange Post(std::string path, const Json& body) {
    return {"POST", std::move(path), body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpExchange Function(const std::string& name, const Json& request) {
    return Post("/v1/functions/" + net::Escape(name), request);
}

// Each key is escaped by itself, so the slashes between keys stay separators while a space or
// question mark inside a key cannot alter the route. "UserData/u1/Meta" becomes
// "/v1/tree/UserData/u1/Meta".
std::string TreePath(const std::string& path) {
    std::string escaped = "/v1/tree";
    for (const auto& key : std::filesystem::path(path)) escaped += "/" + net::Escape(key.string());
    return escaped;
}

/// Reads a value from an answer's JSON. An answer that does not fit the reader is unreadable.
template <class T, class Reader>
BackendResult<T> Read(const BackendResult<std::string>& answer, Reader reader) {
    // A failed exchange passes through unchanged, so callers can still look at its status and
    // retry time.
    if (!answer) return answer.Failure();
    // The parser calls this as it goes, so an answer nested too deeply is dropped midway instead
    // of being built in full. The exception ends in the catch below.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > Backend::kMaxJsonDepth) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        // The reader runs inside the try as well: a missing key or a wrong type throws and makes
        // the answer Unreadable. A reader may also return a failure of its own, as those of
        // OwnRank and OpenSession do.
        return reader(Json::parse(*answer, limitDepth));
    } catch (const std::exception&) {
        // The parser's message quotes the answer, which may hold a token.
        return BackendFailure{Kind::Unreadable, "The server's answer cannot be read."};
    }
}

// The content does not matter, but it must be JSON: an empty body counts as Unreadable, not as
// success.
BackendResult<> Acknowledged(const BackendResult<std::string>& answer) {
    return Read<std::monostate>(answer, [](const Json&) { return std::monostate(); });
}

/// Whether asking again could not help: the server has turned the request down, not just now.
bool IsForGood(const BackendFailure& failure) {
    // Other kinds, such as Cancelled, Storage or Unreadable, say nothing final about the request,
    // so they count as passing troubles. SendSignedIn relies on this to keep a session that may
    // still be renewed.
    return failure.kind == Kind::Refused && failure.status != Backend::kTooManyAttempts &&
           failure.status < Backend::kServerError;
}

// Only an absent key gives none. A key that holds null or a number throws, and Read then rejects
// the whole answer.
std::optional<std::string> OptionalText(const Json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    return object.at(key).get<std::string>();
}

}  // namespace

// The store's label is built from `_options.url`, so `_options` must stay declared before
// `_credentials`. The built-in server has a fixed label because its port may differ from run to
// run, and the sign-in would otherwise be lost.
BackendClient::BackendClient(BackendClientOptions options)
    : _options(Normalized(std::move(options))),
      _credentials(_options.credentialsDir, _options.isBuiltIn ? "built-in" : "at " + _options.url) {}

std::optional<BackendUser> BackendClient::CurrentUser() const {
    const auto session = _credentials.Session();
    return session ? std::optional(session->user) : std::nullopt;
}

BackendResult<BackendUser> BackendClient::SignInAnonymously(const std::string& deviceId,
                                                            std::stop_token stop) {
    const auto secret = _credentials.Secret();
    // Without a stored secret the guest could not prove itself later, so nothing is sent.
    if (!secret) return StorageFailure();
    return OpenSession(Post("/v1/auth/anonymous", {{"deviceId", deviceId}, {"secret", *secret}}), deviceId,
                       stop);
}

BackendResult<AccountIdentity> BackendClient::Identify(const std::string& name, const std::string& password,
                                                       std::stop_token stop) {
    const HttpExchange exchange = Post("/v1/auth/identify", {{"name", name}, {"password", password}});
    auto answer = Send(exchange, stop);
    // A server with no room to check passwords says when to come back; a sign-in tries once more then.
    constexpr std::chrono::seconds kMostPatience{10};
    // Both conditions are needed: an unavailable server that names no time to come back gets no
    // second try.
    if (!answer && answer.Failure().status == Backend::kUnavailable &&
        answer.Failure().retryAfter.count() > 0) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        const auto pause = std::min(answer.Failure().retryAfter, kMostPatience);
        // Nothing notifies this variable and the predicate stays false, so the wait ends only when
        // the pause is over or a stop is requested. A server that asks for 30 s gets 10, one that
        // asks for 3 gets 3.
        never.wait_for(lock, stop, pause, [] { return false; });
        // The wait returns the same value for a stop as for a full pause, so the token has to be
        // asked.
        if (stop.stop_requested()) return BackendFailure{Kind::Cancelled, "The request was cancelled."};
        answer = Send(exchange, stop);
    }
    return Read<AccountIdentity>(answer, [](const Json& json) {
        AccountIdentity identity;
        json.at("identityToken").get_to(identity.token);
        json.at("fullName").get_to(identity.fullName);
        return identity;
    });
}

BackendResult<BackendUser> BackendClient::SignInWithIdentity(const std::string& identityToken,
                                                             std::stop_token stop) {
    Json request{{"identityToken", identityToken}};
    // A guest proves itself as when it renews, and hands its place on the boards to the account.
    const auto guest = _credentials.Session();
    const auto secret = _credentials.Secret();
    // For a guest, `renewal` holds the device id, put there by OpenSession. If any part of the
    // proof is missing, the sign-in goes ahead without the handover.
    if (guest && guest->user.isAnonymous && !guest->renewal.empty() && secret)
        request["guest"] = {{"deviceId", guest->renewal}, {"secret", *secret}};
    return OpenSession(Post("/v1/auth/session", request), "", stop);
}

std::optional<BackendSession> BackendClient::SignOut() {
    const auto session = _credentials.Session();
    // The token says which session is meant, as another thread may have opened a new one since the
    // read.
    if (session) _credentials.Forget(session->token);
    return session;
}

BackendResult<> BackendClient::Revoke(const BackendSession& session, std::stop_token stop) {
    // The token comes from the argument because SignOut has already taken the session out of the
    // store. Plain Send also keeps an unauthorized answer from setting off a renewal.
    return Acknowledged(Send({"POST", "/v1/auth/sign-out", "{}", session.token}, stop));
}

BackendResult<std::optional<std::string>> BackendClient::ReadTree(const std::string& path,
                                                                  std::stop_token stop) {
    return Read<std::optional<std::string>>(
        SendSignedIn({"GET", TreePath(path)}, stop),
        [](const Json& json) { return json.is_null() ? std::nullopt : std::optional(json.dump()); });
}

BackendResult<> BackendClient::WriteTree(const std::string& path, const std::string& json,
                                         std::stop_token stop) {
    return Acknowledged(SendSignedIn({"PUT", TreePath(path), json}, stop));
}

BackendResult<std::string> BackendClient::ReadGrants(std::stop_token stop) {
    // The text goes back unparsed, so success here does not mean that it is valid JSON.
    return SendSignedIn({"GET", Backend::kGrantsPath}, stop);
}

BackendResult<> BackendClient::KeepGrant(const std::string& grant, std::stop_token stop) {
    return Acknowledged(SendSignedIn({"POST", Backend::kGrantsPath, grant}, stop));
}

bool BackendClient::IsGrantId(const Json& id) {
    return Backend::Grants::IsId(id);
}

void BackendClient::CheckGrant(const Json& grant) {
    Backend::Grants::Check(grant);
}

BackendResult<std::vector<BoardRow>> BackendClient::Top(const std::string& board, const std::string& session,
                                                        std::stop_token stop) {
    const std::string path =
        "/v1/boards/" + net::Escape(board) + "/sessions/" + net::Escape(session) + "/top";
    return Read<std::vector<BoardRow>>(Send({"GET", path}, stop), [](const Json& json) {
        std::vector<BoardRow> rows;
        // `get_ref` throws unless the answer is an array. A row must have an "Id"; a missing name
        // or value falls back to empty or 0. One row that does not fit fails the whole list.
        for (const Json& each : json.get_ref<const Json::array_t&>()) {
            BoardRow& row = rows.emplace_back();
            each.at("Id").get_to(row.id);
            row.name = each.value("Name", "");
            row.value = each.value("Value", std::int64_t{0});
            row.countryCode = OptionalText(each, "CountryCode");
            row.avatar = OptionalText(each, "Avatar");
        }
        return rows;
    });
}

BackendResult<> BackendClient::PostScore(const std::string& playerId, int score, const PlayerProfile& profile,
                                         std::stop_token stop) {
    const Json meta{{"Name", profile.name}, {"CountryCode", profile.countryCode}, {"Avatar", profile.avatar}};
    const Json request{{"userId", playerId}, {"score", score}, {"meta", meta}};
    return Acknowledged(SendSignedIn(Function(_options.postScoreFunction, request), stop));
}

BackendResult<BoardPlace> BackendClient::OwnRank(const std::string& board, const std::string& playerId,
                                                 std::stop_token stop) {
    const Json request{{"leaderboard", board}, {"userId", playerId}};
    const auto answer = SendSignedIn(Function(_options.ownRankFunction, request), stop);
    return Read<BoardPlace>(answer, [](const Json& json) -> BackendResult<BoardPlace> {
        // The function can turn a request down inside an answer that succeeded as HTTP. That
        // becomes Declined, with the function's own text as the message.
        if (!json.at("result").get<bool>())
            return BackendFailure{Kind::Declined, json.at("error").get<std::string>()};
        const Json& body = json.at("body");
        return BoardPlace{body.at("rank").get<std::int64_t>(), body.at("score").get<std::int64_t>()};
    });
}

BackendResult<> BackendClient::DeleteAccount(const std::string& userId, std::stop_token stop) {
    return Acknowledged(SendSignedIn(Function(_options.deleteAccountFunction, {{"userId", userId}}), stop));
}

BackendResult<std::string> BackendClient::ServerInfo(std::stop_token stop) {
    return Send({"GET", _options.serverInfoPath}, stop);
}

BackendResult<std::map<std::string, std::string>> BackendClient::FetchConfig(std::stop_token stop) {
    using Values = std::map<std::string, std::string>;
    return Read<Values>(Send({"GET", "/v1/config"}, stop), [](const Json& json) {
        Values values;
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            // Dumping a text would wrap it in quotes, so texts are taken as they are, while the
            // number 60 becomes "60".
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    });
}

BackendResult<std::string> BackendClient::Send(const HttpExchange& exchange, std::stop_token stop) const {
    return exchange.Run(_options.url, stop);
}

// Without a session the request still goes out, with no token, and the server's answer stands.
// With one, only an unauthorized answer leads to a renewal; other failures go straight back. The
// exchange is taken by value so that its token can be swapped for the second try.
BackendResult<std::string> BackendClient::SendSignedIn(HttpExchange exchange, std::stop_token stop) {
    const auto session = _credentials.Session();
    if (session) exchange.token = session->token;
    auto answer = Send(exchange, stop);
    if (!session || answer || answer.Failure().status != Backend::kUnauthorized) return answer;

    // A session ends after long disuse; the install opens another without asking the player anything.
    const auto renewed = Renew(*session, stop);
    // An unreachable or busy server proves nothing against the session, so it stays stored and a
    // later request can renew it.
    if (!renewed && !IsForGood(renewed.Failure())) return renewed.Failure();  // Tried again next time.
    // Renew returns only the user, so the new token is read from the store. The store may be empty
    // by now if another thread signed out, and then the first, unauthorized answer is returned.
    const auto current = _credentials.Session();
    if (!renewed || !current) {
        _credentials.Forget(session->token);
        return answer;
    }
    exchange.token = current->token;
    // This answer is final even if it is unauthorized again, which keeps a rejected session from
    // looping.
    return Send(exchange, stop);
}

// A guest signs in anew with its device id and the stored secret, while an account trades in its
// renewal text. An account whose answer carried none has an empty one and is refused here, without
// a request.
BackendResult<BackendUser> BackendClient::Renew(const BackendSession& ended, std::stop_token stop) {
    if (ended.renewal.empty()) return BackendFailure{Kind::Refused, "The session cannot be renewed."};
    if (ended.user.isAnonymous) return SignInAnonymously(ended.renewal, stop);
    return OpenSession(Post("/v1/auth/renew", {{"renewal", ended.renewal}}), "", stop);
}

BackendResult<BackendUser> BackendClient::OpenSession(const HttpExchange& exchange,
                                                      const std::string& deviceId, std::stop_token stop) {
    return Read<BackendUser>(Send(exchange, stop), [&](const Json& json) -> BackendResult<BackendUser> {
        BackendSession session;
        json.at("userId").get_to(session.user.id);
        json.at("anonymous").get_to(session.user.isAnonymous);
        json.at("token").get_to(session.token);
        // A guest's device id doubles as its renewal, which is what Renew and SignInWithIdentity
        // later read. For an account, a missing "renewal" is allowed and leaves the session
        // without a way to renew.
        session.renewal = session.user.isAnonymous ? deviceId : json.value("renewal", "");
        if (session.user.isAnonymous) session.user.deviceId = deviceId;
        // The session must be stored before success is reported, since later requests take their
        // token from the store. If that fails, the caller gets a failure although the server has
        // opened the session.
        if (!_credentials.Keep(session)) return StorageFailure();
        return session.user;
    });
}
