#pragma once

#include <stop_token>
#include <string>

#include "services/backend/backend_result.h"

/// One HTTP request to a backend, on a connection of its own.
struct HttpExchange {
    std::string method;
    std::string path;  ///< Already escaped.
    std::string body;
    std::string token;

    /// Blocks until the body of a successful answer has come, or the stop token asks to stop.
    BackendResult<std::string> Run(const std::string& url, std::stop_token stop) const;
};
