#include "engine/net/http.h"

#include <charconv>
#include <csignal>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/net/address.h"

namespace net {
namespace {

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

httplib::Result SendTo(const std::string& ip, const Address& address, const Request& request,
                       std::stop_token stop, std::string& text) {
    httplib::Request message;
    message.method = request.method;
    message.path = address.path;
    message.headers.insert(request.headers.begin(), request.headers.end());
    message.body = request.body;
    message.content_receiver = [&](const char* bytes, size_t size, uint64_t, uint64_t) {
        return text.append(bytes, size).size() <= request.mostAnswerBytes;
    };

    std::optional<Interrupter> interrupter;
    httplib::Client client(address.origin);
    if (!client.is_valid()) throw std::invalid_argument("bad address");
    client.set_hostname_addr_map({{address.host, ip}});
    client.set_url_encode(false);
    client.set_follow_location(request.followsRedirects);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(request.patience);
    client.set_read_timeout(request.patience);
    client.set_write_timeout(request.patience);
    client.set_socket_options([&](socket_t socket) { interrupter.emplace(socket, stop); });
    return client.send(message);
}

/// Only the form in seconds: a date would trust the clocks to agree.
std::chrono::seconds RetryAfterOf(const std::string& header) {
    constexpr std::int64_t kMostSeconds = 24 * 60 * 60;
    std::int64_t seconds = 0;
    const char* end = header.data() + header.size();
    const auto parsed = std::from_chars(header.data(), end, seconds);
    if (header.empty() || parsed.ec != std::errc() || parsed.ptr != end || seconds < 0) return {};
    return std::chrono::seconds(std::min(seconds, kMostSeconds));
}

}  // namespace

Answer Send(const Request& request, std::stop_token stop) try {
    // Writing to a connection that was shut down must fail, not end the process.
    [[maybe_unused]] static const auto previous = std::signal(SIGPIPE, SIG_IGN);

    const Address address = Address::Parse(request.url);
    Answer answer{.error = "unknown host"};
    for (const std::string& ip : address.LookUp(stop)) {
        if (stop.stop_requested()) break;
        std::string text;
        const httplib::Result result = SendTo(ip, address, request, stop, text);
        if (result) {
            const bool succeeded = result->status / 100 == 2;
            answer = {result->status, text, succeeded ? "" : fmt::format("HTTP status {}", result->status),
                      RetryAfterOf(result->get_header_value("Retry-After"))};
        } else {
            answer.error = httplib::to_string(result.error());
        }
        // Another of the host's addresses is tried only when nothing can have been sent.
        if (result.error() != httplib::Error::Connection) break;
    }
    return stop.stop_requested() ? Answer{.error = "cancelled"} : answer;
} catch (const std::exception& fault) {
    return {.error = fault.what()};
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isSafe = isascii(c) && (std::isalnum(c) || c == '-' || c == '_');
        escaped += isSafe ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace net
