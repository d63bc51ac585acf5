#include "backend/arrivals.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/protocol.h"

namespace Backend {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMaxHeadBytes = 16 * 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

// Well above the largest body, so that a sender who overshoots is heard out and told why.
constexpr std::size_t kMaxBytesHeard = 8 * kMaxBodyBytes;

void SetBlocking(int socket, bool isBlocking) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, isBlocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

/// Says why in a few bytes, without waiting for a peer that may not read.
void Turn(int socket, int status, std::string_view reason, std::string_view text) {
    const std::string body = fmt::format(R"({{"error":"{}"}})", text);
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: "
        "close\r\n\r\n{}",
        status, reason, body.size(), body);
    send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// The value of a header in a request's head, or none.
std::optional<std::string> HeaderOf(std::string_view head, std::string_view lowerName) {
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos && start < head.size();) {
        start += 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && Lowered(line.substr(0, colon)) == lowerName) {
            std::string_view value = line.substr(colon + 1);
            while (value.starts_with(' ') || value.starts_with('\t')) value.remove_prefix(1);
            return std::string(value);
        }
        start = end;
    }
    return std::nullopt;
}

/// Whether the sender waits to be told to send the body, which has not come yet.
bool AwaitsContinue(const std::string& bytes) {
    const std::size_t headEnd = bytes.find(kEndOfHead);
    if (headEnd == std::string::npos) return false;
    const auto expect = HeaderOf(std::string_view(bytes.data(), headEnd + 2), "expect");
    return expect && Lowered(*expect) == "100-continue";
}

/// Whether the request has come as far as the server will read it. What comes after is not read.
bool IsWhole(const std::string& bytes, std::size_t received) {
    if (received > kMaxBytesHeard) return true;
    const std::size_t headEnd = bytes.find(kEndOfHead);
    if (headEnd == std::string::npos) return bytes.size() > kMaxHeadBytes;
    const std::string_view head(bytes.data(), headEnd + 2);
    // The server refuses such a request before its body.
    if (HeaderOf(head, "transfer-encoding") || HeaderOf(head, "content-encoding")) return true;
    const auto length = HeaderOf(head, "content-length");
    std::size_t bodyBytes = 0;
    if (length) {
        const char* end = length->data() + length->size();
        if (std::from_chars(length->data(), end, bodyBytes).ptr != end) return true;
    }
    return received >= headEnd + kEndOfHead.size() + bodyBytes;
}

}  // namespace

std::string AddressKey(const std::string& address) {
    in6_addr bytes{};
    constexpr std::size_t kNetworkBytes = 8;
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1 || IN6_IS_ADDR_V4MAPPED(&bytes)) return address;
    std::fill(std::begin(bytes.s6_addr) + kNetworkBytes, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return std::string(text) + "/64";
}

bool Seats::Take(const std::string& address) {
    if (address == _exempt) return true;
    std::scoped_lock lock(_mutex);
    int& taken = _taken[AddressKey(address)];
    if (taken >= _perAddress) return false;
    ++taken;
    return true;
}

void Seats::Give(const std::string& address) {
    if (address == _exempt) return;
    std::scoped_lock lock(_mutex);
    const std::string key = AddressKey(address);
    if (--_taken[key] <= 0) _taken.erase(key);
}

std::pair<std::string, int> PeerOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&peer), size, host, sizeof host, port, sizeof port,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return {"", 0};
    }
    return {host, std::atoi(port)};
}

Connection::Connection(int socket, std::string address, int port, std::shared_ptr<Seats> seats)
    : _socket(socket), _address(std::move(address)), _port(port), _seats(std::move(seats)) {}

Connection::Connection(Connection&& other) noexcept
    : bytes(std::move(other.bytes)),
      _socket(std::exchange(other._socket, -1)),
      _address(std::move(other._address)),
      _port(other._port),
      _seats(std::move(other._seats)) {}

Connection::~Connection() {
    if (_socket < 0) return;
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    if (_seats) _seats->Give(_address);
}

Arrivals::Arrivals(std::chrono::milliseconds deadline, std::size_t budget, std::shared_ptr<Seats> seats,
                   Deliver deliver)
    : _deadline(deadline),
      _budget(budget),
      _seats(std::move(seats)),
      _deliver(std::move(deliver)),
      _wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (_wake < 0) throw std::runtime_error("cannot make an event for the listener");
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Arrivals::~Arrivals() {
    _thread.request_stop();
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
    _thread.join();
    close(_wake);
    for (const int socket : _newcomers) close(socket);
}

void Arrivals::Add(int socket) {
    {
        std::scoped_lock lock(_mutex);
        _newcomers.push_back(socket);
    }
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
}

void Arrivals::TakeNewcomers(std::vector<Waiting>& waiting) {
    std::uint64_t count = 0;
    read(_wake, &count, sizeof count);
    std::vector<int> newcomers;
    {
        std::scoped_lock lock(_mutex);
        newcomers.swap(_newcomers);
    }
    for (const int socket : newcomers) {
        auto [address, port] = PeerOf(socket);
        if (!_seats->Take(address)) {
            Turn(socket, kTooManyAttempts, "Too Many Requests", "Too many connections from your address.");
            shutdown(socket, SHUT_RDWR);
            close(socket);
            continue;
        }
        SetBlocking(socket, false);
        waiting.push_back(
            {Connection(socket, std::move(address), port, _seats), SteadyClock::now() + _deadline});
    }
}

void Arrivals::KeepWithinBudget(std::vector<Waiting>& waiting) const {
    const auto held = [](const Waiting& each) { return each.connection.bytes.size(); };
    std::size_t total = 0;
    for (const Waiting& each : waiting) total += held(each);
    while (total > _budget) {
        const Waiting& largest = *std::ranges::max_element(waiting, {}, held);
        total -= held(largest);
        Turn(largest.connection.Socket(), kUnavailable, "Service Unavailable",
             "The server is too busy. Try again later.");
        std::vector<Waiting> rest;  // Closed with what it held, as this goes.
        for (Waiting& each : waiting) {
            if (&each != &largest) rest.push_back(std::move(each));
        }
        waiting = std::move(rest);
    }
}

Arrivals::Heard Arrivals::ReadFrom(Waiting& each) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t count = recv(each.connection.Socket(), chunk, sizeof chunk, 0);
        if (count == 0) return Heard::kGone;
        if (count < 0) {
            const bool isLater = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            return isLater ? Heard::kWaiting : Heard::kGone;
        }
        each.received += count;
        // What lies past the largest body is heard but not kept.
        const std::size_t room = kMaxHeadBytes + kMaxBodyBytes + 1 -
                                 std::min(each.connection.bytes.size(), kMaxHeadBytes + kMaxBodyBytes + 1);
        each.connection.bytes.append(chunk, std::min<std::size_t>(count, room));
        if (IsWhole(each.connection.bytes, each.received)) return Heard::kWhole;
    }
}

void Arrivals::Run(const std::stop_token& stop) {
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    while (!stop.stop_requested()) {
        polled.assign(1, {_wake, POLLIN, 0});
        auto soonest = SteadyClock::time_point::max();
        for (const Waiting& each : waiting) {
            polled.push_back({each.connection.Socket(), POLLIN, 0});
            soonest = std::min(soonest, each.deadline);
        }
        int timeout = -1;
        if (!waiting.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - SteadyClock::now());
            timeout = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
        }
        if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) break;

        const auto now = SteadyClock::now();
        std::vector<Waiting> still;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Waiting& each = waiting[i];
            if (polled[i + 1].revents != 0) {
                const Heard heard = ReadFrom(each);
                if (heard == Heard::kGone) continue;  // Closed with its seat.
                if (heard == Heard::kWhole) {
                    SetBlocking(each.connection.Socket(), true);
                    _deliver(std::move(each.connection));
                    continue;
                }
                if (!each.isContinued && AwaitsContinue(each.connection.bytes)) {
                    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                    send(each.connection.Socket(), kContinue.data(), kContinue.size(),
                         MSG_NOSIGNAL | MSG_DONTWAIT);
                    each.isContinued = true;
                }
            }
            if (now >= each.deadline) {
                Turn(each.connection.Socket(), kRequestTimeout, "Request Timeout",
                     "The request took too long to arrive.");
                continue;
            }
            still.push_back(std::move(each));
        }
        waiting = std::move(still);
        KeepWithinBudget(waiting);
        if (polled[0].revents != 0) TakeNewcomers(waiting);
    }
}

}  // namespace Backend
