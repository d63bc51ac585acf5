/*
 * Opens a blocking TCP socket from a chosen local address and moves bytes over it as they are,
 * while the free functions write a request and take an answer apart as text. Answer reads until
 * the connection ends, so it waits for as long as the server keeps it open.
 */
#include "support/raw_peer.h"

#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RawPeer::RawPeer(const std::string& from, const std::string& url) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET};
    const std::size_t colon = url.rfind(':');
    const std::size_t host = url.find("//") + 2;
    inet_pton(AF_INET, url.substr(host, colon - host).c_str(), &server.sin_addr);
    server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1))));
    // Binding before connecting fixes the address that the server sees. The local port stays 0, so
    // the system picks a free one.
    if (bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run for an object whose constructor throws.
        close(_socket);
        throw std::runtime_error(fmt::format("cannot connect from {} to {}", from, url));
    }
}

// The source is left with -1, which its destructor skips, so the socket is closed once.
RawPeer::RawPeer(RawPeer&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

RawPeer::~RawPeer() {
    if (_socket >= 0) close(_socket);
}

void RawPeer::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

std::string RawPeer::Receive() {
    char chunk[4096];
    const ssize_t count = recv(_socket, chunk, sizeof chunk, 0);
    return count > 0 ? std::string(chunk, count) : "";
}

std::string RawPeer::Answer() {
    std::string answer;
    char chunk[4096];
    for (ssize_t count; (count = recv(_socket, chunk, sizeof chunk, 0)) > 0;) answer.append(chunk, count);
    return answer;
}

std::string RawRequest(std::string_view method, std::string_view path, std::string_view body,
                       std::string_view headers) {
    // Each further header line must bring its own line break, because the format adds only the
    // empty line before the body.
    return fmt::format("{} {} HTTP/1.1\r\nHost: plinthar\r\nContent-Length: {}\r\n{}\r\n{}", method, path,
                       body.size(), headers, body);
}

int StatusOfRaw(std::string_view answer) {
    constexpr std::string_view kStart = "HTTP/1.1 ";
    // Nine characters and three digits are needed: "HTTP/1.1 200 OK" gives 200, and an answer cut
    // off before its third digit gives 0.
    if (!answer.starts_with(kStart) || answer.size() < kStart.size() + 3) return 0;
    return std::stoi(std::string(answer.substr(kStart.size(), 3)));
}

std::string BodyOfRaw(std::string_view answer) {
    const std::size_t start = answer.find("\r\n\r\n");
    return start == std::string_view::npos ? "" : std::string(answer.substr(start + 4));
}
