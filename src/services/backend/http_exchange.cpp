/*
 * Sends one HTTP request to the backend and sorts what comes back into a body or a BackendFailure.
 * Run tests for a stop first, then for no answer, then for a status other than kOk, which
 * RefusalOf turns into a message.
 */
#include "services/backend/http_exchange.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/protocol.h"
#include "engine/net/http.h"

namespace {

using Kind = BackendFailure::Kind;

// A slow backend is waited for; this only frees the thread from one that is gone.
constexpr std::chrono::seconds kPatience{120};
constexpr std::size_t kMaxAnswerBytes = 2 * Backend::kMaxBodyBytes;

BackendFailure RefusalOf(const net::Answer& answer) {
    // With exceptions off, text that is not JSON parses to a discarded value that contains
    // nothing, so the message falls back to the status, as in "HTTP status 502".
    const auto json = nlohmann::ordered_json::parse(answer.text, nullptr, false);
    const bool hasReason = json.contains("error") && json["error"].is_string();
    return {Kind::Refused,
            hasReason ? json["error"].get<std::string>() : fmt::format("HTTP status {}", answer.status),
            answer.status, answer.retryAfter};
}

}  // namespace

BackendResult<std::string> HttpExchange::Run(const std::string& url, std::stop_token stop) const {
    net::Request request{.url = url + path,
                         .method = method,
                         .body = body,
                         .followsRedirects = false,
                         .patience = kPatience,
                         .mostAnswerBytes = kMaxAnswerBytes};
    if (!body.empty()) request.headers["Content-Type"] = "application/json";
    if (!token.empty()) request.headers["Authorization"] = "Bearer " + token;

    const net::Answer answer = net::Send(request, stop);
    // Tested before the answer is looked at, so a stop wins even over an answer that came in full.
    if (stop.stop_requested()) return BackendFailure{Kind::Cancelled, "The request was cancelled."};
    if (!answer.Arrived())
        return BackendFailure{Kind::Unreachable,
                              fmt::format("The server cannot be reached ({}).", answer.error)};
    // Redirects are not followed, so one of those ends up here as a refusal too.
    if (answer.status != Backend::kOk) return RefusalOf(answer);
    return answer.text;
}
