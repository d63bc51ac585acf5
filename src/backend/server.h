#pragma once

#include <memory>
#include <string>

#include "backend/options.h"

namespace Backend {

/// The backend, serving on threads of its own for as long as the object lives. It prints nothing.
class Server {
public:
    /// Returns ready for requests. Throws a std::exception when an option cannot be used.
    explicit Server(Options options);

    /// Hangs up on every peer; a write under way is stored whole or not at all.
    ~Server();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const { return _url; }

private:
    class Service;

    std::unique_ptr<Service> _service;
    std::string _url;
};

}  // namespace Backend
