#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include <httplib.h>

#include "backend/arrivals.h"

namespace Backend {

/// An HTTP server that stops at once, whatever its peers are doing, reads only so much from each, and lets
/// no peer hold it up: a request is served only once it has arrived whole, and each address may hold only
/// so many connections. Private to the library.
class Listener : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline;
        int connectionsPerAddress;
        std::size_t arrivingBytes;  ///< What the requests still arriving may hold together.
        std::string trustedProxy;   ///< Its connections are not counted against its address.
    };

    explicit Listener(Limits limits);
    ~Listener() override;

    /// Serves on threads of its own and gives the port. Throws when the address cannot be had.
    int Start(const std::string& host, int port);

private:
    /// Called where the connection was accepted, and passes it on.
    bool process_and_close_socket(socket_t socket) override;
    void Work(const std::stop_token& stop);
    void Serve(Connection& connection, const std::stop_token& stop);

    std::chrono::milliseconds _requestDeadline;
    std::size_t _arrivingBytes;
    std::shared_ptr<Seats> _seats;
    std::mutex _mutex;
    std::condition_variable_any _arrived;
    std::deque<Connection> _queue;
    std::vector<std::jthread> _workers;
    std::optional<Arrivals> _arrivals;
    std::thread _thread;
};

}  // namespace Backend
