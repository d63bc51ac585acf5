#pragma once

#include <chrono>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>

namespace net {

struct Request {
    /// Begins with "http://" or "https://", and is already escaped. A server's certificate is checked.
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    bool followsRedirects = true;
    /// How long the server may stay silent.
    std::chrono::seconds patience{60};
    std::size_t mostAnswerBytes = 1 << 20;
};

struct Answer {
    /// The HTTP status; 0 when no whole answer came.
    int status = 0;
    std::string text;
    /// Why no answer came, or the status of one that reports a failure. Empty on success.
    std::string error;
    /// How long the server asked to be left before the request is tried again; 0 when it did not say.
    std::chrono::seconds retryAfter{0};

    bool Arrived() const { return status != 0; }
    bool Succeeded() const { return error.empty(); }
};

/// For a worker thread: blocks until the answer has come, or the token asks to stop.
Answer Send(const Request& request, std::stop_token stop);

/// Escapes a text for use within a path or a query.
std::string Escape(std::string_view text);

}  // namespace net
