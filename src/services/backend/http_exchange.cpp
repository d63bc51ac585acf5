#include "services/backend/http_exchange.h"

#include <csignal>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/protocol.h"

namespace {

using Kind = BackendFailure::Kind;

// A slow backend is waited for; this only frees the thread from one that is gone.
constexpr std::chrono::seconds kPatience{120};
constexpr std::size_t kMaxAnswerBytes = 2 * Backend::kMaxBodyBytes;

/// Shuts a socket down on a stop request, also while it connects, which the library's stop() waits out.
class Interrupter {
public:
    // The copy of the descriptor stays ours when the library closes its own.
    Interrupter(int socket, std::stop_token stop) : _socket(fcntl(socket, F_DUPFD_CLOEXEC, 0)) {
        _callback.emplace(stop, [this] { shutdown(_socket, SHUT_RDWR); });
    }
    ~Interrupter() {
        _callback.reset();
        close(_socket);
    }

private:
    int _socket;
    std::optional<std::stop_callback<std::function<void()>>> _callback;
};

BackendFailure RefusalOf(int status, const std::string& answer) {
    const auto json = nlohmann::ordered_json::parse(answer, nullptr, false);
    const bool hasReason = json.contains("error") && json["error"].is_string();
    return {Kind::Refused,
            hasReason ? json["error"].get<std::string>() : fmt::format("HTTP status {}", status), status};
}

}  // namespace

BackendResult<std::string> HttpExchange::Run(const std::string& url, std::stop_token stop) const {
    const BackendFailure cancelled{Kind::Cancelled, "The request was cancelled."};
    if (stop.stop_requested()) return cancelled;
    // Writing to a connection that was shut down must fail, not end the process.
    [[maybe_unused]] static const auto previous = std::signal(SIGPIPE, SIG_IGN);

    std::string answer;
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    if (!body.empty()) request.set_header("Content-Type", "application/json");
    if (!token.empty()) request.set_header("Authorization", "Bearer " + token);
    request.content_receiver = [&](const char* bytes, size_t size, uint64_t, uint64_t) {
        return answer.append(bytes, size).size() <= kMaxAnswerBytes;
    };

    try {
        std::optional<Interrupter> interrupter;
        httplib::Client client(url);
        if (!client.is_valid()) throw std::invalid_argument("bad address");
        client.set_url_encode(false);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(kPatience);
        client.set_read_timeout(kPatience);
        client.set_write_timeout(kPatience);
        client.set_socket_options([&](socket_t socket) { interrupter.emplace(socket, stop); });

        const httplib::Result result = client.send(request);
        if (stop.stop_requested()) return cancelled;
        if (!result) throw std::runtime_error(httplib::to_string(result.error()));
        if (result->status != Backend::kOk) return RefusalOf(result->status, answer);
        return answer;
    } catch (const std::exception& fault) {
        return BackendFailure{Kind::Unreachable,
                              fmt::format("The server cannot be reached ({}).", fault.what())};
    }
}

std::string HttpExchange::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isSafe = isascii(c) && (std::isalnum(c) || c == '-' || c == '_');
        escaped += isSafe ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}
