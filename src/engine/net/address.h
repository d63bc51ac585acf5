#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace net {

/// The pieces of a web address.
struct Address {
    /// The scheme, the host and any port: "https://example.org:8443".
    std::string origin;
    std::string host;
    /// With the query, and never empty.
    std::string path;

    /// Throws std::invalid_argument unless it is an HTTP or HTTPS address.
    static Address Parse(std::string_view url);

    /// The host's IP addresses; none when it is unknown. Blocks, but not beyond a stop request.
    std::vector<std::string> LookUp(std::stop_token stop) const;
};

}  // namespace net
