#include "backend/listener.h"

#include <fmt/format.h>

#include "backend/protocol.h"

namespace Backend {
namespace {

constexpr std::size_t kThreads = 8;

// Well above the largest body, so that a sender who overshoots is heard out and told why.
constexpr std::size_t kMaxBytesRead = 8 * kMaxBodyBytes;

/// Fails once too much has been read: the library sets no bound on a request's headers.
class BoundedStream : public httplib::Stream {
public:
    explicit BoundedStream(Stream& inner) : _inner(inner) {}

    ssize_t read(char* bytes, size_t size) override {
        if (_bytesRead > kMaxBytesRead) return -1;
        const ssize_t count = _inner.read(bytes, size);
        if (count > 0) _bytesRead += count;
        return count;
    }
    ssize_t write(const char* bytes, size_t size) override { return _inner.write(bytes, size); }
    bool is_readable() const override { return _inner.is_readable(); }
    bool is_writable() const override { return _inner.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        _inner.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        _inner.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return _inner.socket(); }

private:
    Stream& _inner;
    std::size_t _bytesRead = 0;
};

}  // namespace

int Listener::Start(const std::string& host, int port) {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_payload_max_length(kMaxBodyBytes);
    set_tcp_nodelay(true);
    // The library's own options would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    ::listen(svr_sock_, SOMAXCONN);  // The library queues only five connections.
    _thread = std::thread([this] { listen_after_bind(); });
    return bound;
}

// The library's stop() is lost when it comes before the thread has begun to accept.
Listener::~Listener() {
    if (!_thread.joinable()) return;
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(socket, SHUT_RDWR);
    _stopping.request_stop();
    _thread.join();
    close(socket);
}

bool Listener::process_and_close_socket(socket_t socket) {
    const auto serveOne = [&](httplib::Stream& stream) {
        const std::stop_callback hangUp(_stopping.get_token(), [socket] { shutdown(socket, SHUT_RDWR); });
        BoundedStream bounded(stream);
        bool isClosed = false;
        return process_request(bounded, true, isClosed, nullptr);
    };
    const bool isServed =
        httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0, serveOne);
    close(socket);
    return isServed;
}

}  // namespace Backend
