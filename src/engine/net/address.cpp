/*
 * Splits a web address into its pieces and finds the IP addresses behind its host. LookUp first
 * has the resolver read the host as a numeric address, and starts a search by name on a separate
 * thread when that fails. Caller and thread meet in a shared Search, which lives until both have
 * let go of it.
 */
#include "engine/net/address.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <netdb.h>

namespace net {
namespace {

std::vector<std::string> AskResolver(const std::string& host, int flags) {
    // Without a socket type, the resolver would list an address once for each type.
    const addrinfo wanted{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    std::vector<std::string> ips;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        char ip[NI_MAXHOST];
        if (getnameinfo(each->ai_addr, each->ai_addrlen, ip, sizeof ip, nullptr, 0, NI_NUMERICHOST) == 0)
            ips.emplace_back(ip);
    }
    freeaddrinfo(found);
    return ips;
}

}  // namespace

Address Address::Parse(std::string_view url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; }))
        throw std::invalid_argument("bad address");
    url = url.substr(0, url.find('#'));
    const std::size_t hostStart = url.find("//") + 2;
    const std::string_view origin = url.substr(0, url.find_first_of("/?", hostStart));
    std::string_view host = origin.substr(hostStart);
    // Colons within brackets belong to an IPv6 address: "[::1]:80" gives "::1".
    host = host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':'));
    const std::string path(url.substr(origin.size()));
    return {std::string(origin), std::string(host), path.starts_with('/') ? path : '/' + path};
}

std::vector<std::string> Address::LookUp(std::stop_token stop) const {
    if (auto ips = AskResolver(host, AI_NUMERICHOST); !ips.empty()) return ips;

    // The resolver cannot be interrupted and may take many seconds, so it gets a thread that nobody joins.
    struct Search {
        std::mutex mutex;
        std::condition_variable_any done;
        std::optional<std::vector<std::string>> ips;
    };
    const auto search = std::make_shared<Search>();
    std::thread([search, name = host] {
        auto ips = AskResolver(name, 0);
        const std::scoped_lock lock(search->mutex);
        search->ips = std::move(ips);
        search->done.notify_all();
    }).detach();

    std::unique_lock lock(search->mutex);
    // A stop request ends the wait without an answer, and the caller gets an empty list. The
    // thread can still write to the Search later, as it holds a share of it.
    search->done.wait(lock, stop, [&] { return search->ips.has_value(); });
    return search->ips.value_or(std::vector<std::string>());
}

}  // namespace net
