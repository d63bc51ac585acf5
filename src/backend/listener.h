#pragma once

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <httplib.h>

#include "backend/arrivals.h"

namespace Backend {

/// An HTTP server that stops at once, whatever its peers are doing, reads only so much from each, and lets
/// no peer hold it up: a request is served only once it has arrived whole, whole requests are served in turn
/// from each client, each address may hold only so many connections, and all of them only so many files and
/// so much memory. Private to the library.
class Listener : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline;
        int connectionsPerAddress;
        std::size_t heldBytes;                ///< What the requests arriving and waiting may hold together.
        std::size_t heldRequests;             ///< How many whole requests may wait for a worker.
        int mostConnections;                  ///< 0 leaves room within the open-file limit.
        std::optional<Network> trustedProxy;  ///< Its requests are counted for the clients that it names.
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

    Arrivals::Limits _limits;
    std::shared_ptr<Seats> _seats;
    Backlog _backlog;
    std::vector<std::jthread> _workers;
    std::optional<Arrivals> _arrivals;
    std::thread _thread;
};

}  // namespace Backend
