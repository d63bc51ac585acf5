#pragma once

#include <stop_token>
#include <thread>

#include <httplib.h>

namespace Backend {

/// An HTTP server that stops at once, whatever its peers are doing, and reads only so much from each.
/// Private to the library.
class Listener : public httplib::Server {
public:
    ~Listener() override;

    /// Serves on threads of its own and gives the port. Throws when the address cannot be had.
    int Start(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;

    std::stop_source _stopping;
    std::thread _thread;
};

}  // namespace Backend
