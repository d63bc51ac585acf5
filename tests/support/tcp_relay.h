#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// Passes connections from a loopback port on to another, until it is cut: then it drops the connections
/// that it carries and hangs up on new ones at once, as a server that has gone away, until it is restored.
class TcpRelay {
public:
    explicit TcpRelay(int target) : _target(target) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 64) != 0)
            throw std::runtime_error("the relay cannot listen");
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        _acceptor = std::thread([this] { Accept(); });
    }
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;
    ~TcpRelay() {
        _isClosing = true;
        shutdown(_listener, SHUT_RDWR);
        _acceptor.join();
        Cut();
        for (std::thread& pump : _pumps) pump.join();
        for (const int socket : _sockets) close(socket);
        close(_listener);
    }

    int Port() const { return _port; }

    void Cut() {
        std::scoped_lock lock(_mutex);
        _isCut = true;
        for (const int socket : _sockets) shutdown(socket, SHUT_RDWR);
    }

    void Restore() {
        std::scoped_lock lock(_mutex);
        _isCut = false;
    }

private:
    static sockaddr_in Loopback(int port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    void Accept() {
        for (;;) {
            const int client = accept(_listener, nullptr, nullptr);
            if (client < 0) return;
            std::scoped_lock lock(_mutex);
            const int server = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address = Loopback(_target);
            _sockets.insert(_sockets.end(), {client, server});
            if (_isClosing || _isCut ||
                connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address)) {
                shutdown(client, SHUT_RDWR);
                continue;
            }
            _pumps.emplace_back([client, server] { Pump(client, server); });
            _pumps.emplace_back([client, server] { Pump(server, client); });
        }
    }

    static void Pump(int from, int to) {
        char bytes[16 * 1024];
        for (;;) {
            const ssize_t count = read(from, bytes, sizeof bytes);
            if (count <= 0 || write(to, bytes, count) != count) break;
        }
        shutdown(to, SHUT_RDWR);
        shutdown(from, SHUT_RDWR);
    }

    int _target;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _isClosing = false;
    std::mutex _mutex;
    bool _isCut = false;
    std::vector<int> _sockets;
    std::vector<std::thread> _pumps;
    std::thread _acceptor;
};
