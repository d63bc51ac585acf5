#pragma once

#include <string>
#include <string_view>

/// A client that speaks HTTP by hand from one of the loopback addresses, such as 127.0.0.2, so that a test
/// can be many clients at once, send half a request, or stay silent.
class RawPeer {
public:
    /// Connects from `from` to the server at a URL such as "http://127.0.0.1:40123".
    RawPeer(const std::string& from, const std::string& url);
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    RawPeer(RawPeer&& other) noexcept;
    ~RawPeer();

    void Send(std::string_view bytes);
    /// What comes next: at least a byte, unless the server has closed the connection.
    std::string Receive();
    /// All that comes until the server closes the connection.
    std::string Answer();

    int Socket() const { return _socket; }

private:
    int _socket;
};

/// A whole request of the given method and path, with its body and any further header lines.
std::string RawRequest(std::string_view method, std::string_view path, std::string_view body = {},
                       std::string_view headers = {});

/// The status of an answer, such as 200; 0 when there was none.
int StatusOfRaw(std::string_view answer);
/// The body of an answer.
std::string BodyOfRaw(std::string_view answer);
