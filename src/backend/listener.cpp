#include "backend/listener.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "backend/protocol.h"

namespace Backend {
namespace {

constexpr std::size_t kWorkers = 8;

/// Runs each task where it is handed over: the accepting thread only passes connections on.
class OnTheSpot : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// A request that has arrived whole, and the way back to its sender.
class HeardRequest : public httplib::Stream {
public:
    explicit HeardRequest(const Connection& connection) : _connection(connection) {}

    ssize_t read(char* bytes, size_t size) override {
        const std::string& heard = _connection.bytes;
        const std::size_t count = std::min(size, heard.size() - _read);
        std::memcpy(bytes, heard.data() + _read, count);
        _read += count;
        return static_cast<ssize_t>(count);
    }
    // The socket blocks, for no longer than the time-out that the accepting thread set on it.
    ssize_t write(const char* bytes, size_t size) override {
        return send(_connection.Socket(), bytes, size, MSG_NOSIGNAL);
    }
    bool is_readable() const override { return _read < _connection.bytes.size(); }
    bool is_writable() const override { return true; }
    // The routes see the client that a trusted proxy forwards as the peer.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _connection.Client();
        port = _connection.Port();
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return _connection.Socket(); }

private:
    const Connection& _connection;
    std::size_t _read = 0;
};

/// Leaves a quarter of the open-file limit, and at least a few files, to the database and the rest.
int ConnectionsWithinFileLimit() {
    constexpr rlim_t kLeastSpared = 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) files.rlim_cur = 1 << 20;
    const rlim_t spared = std::max(kLeastSpared, files.rlim_cur / 4);
    return static_cast<int>(files.rlim_cur > spared ? std::min<rlim_t>(files.rlim_cur - spared, 1 << 20) : 1);
}

}  // namespace

Listener::Listener(Limits limits)
    : _limits{.deadline = limits.requestDeadline,
              .heldBytes = limits.heldBytes,
              .mostConnections =
                  limits.mostConnections > 0 ? limits.mostConnections : ConnectionsWithinFileLimit(),
              .trustedProxy = std::move(limits.trustedProxy)},
      _seats(std::make_shared<Seats>(limits.connectionsPerAddress)),
      _backlog(limits.heldRequests) {}

int Listener::Start(const std::string& host, int port) {
    new_task_queue = [] { return new OnTheSpot; };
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

    for (std::size_t i = 0; i < kWorkers; ++i)
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    _arrivals.emplace(_limits, _seats, _backlog);
    _thread = std::thread([this] { listen_after_bind(); });
    return bound;
}

// The library's stop() is lost when it comes before the thread has begun to accept.
Listener::~Listener() {
    if (!_thread.joinable()) return;
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(socket, SHUT_RDWR);
    _thread.join();
    close(socket);
    _arrivals.reset();
    for (std::jthread& worker : _workers) worker.request_stop();
    _workers.clear();
}

bool Listener::process_and_close_socket(socket_t socket) {
    _arrivals->Add(socket);
    return true;
}

void Listener::Work(const std::stop_token& stop) {
    while (std::optional<Connection> connection = _backlog.Pop(stop)) Serve(*connection, stop);
}

void Listener::Serve(Connection& connection, const std::stop_token& stop) {
    const std::stop_callback hangUp(stop, [&connection] { shutdown(connection.Socket(), SHUT_RDWR); });
    HeardRequest heard(connection);
    bool isClosed = false;
    process_request(heard, true, isClosed, nullptr);
}

}  // namespace Backend
