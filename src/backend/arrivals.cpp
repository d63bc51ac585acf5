/*
 * One thread polls the sockets whose requests are still arriving, buffers what they send and
 * queues finished requests on the backlog, where Pop picks them up. In each round of Run, Hear
 * reads, Account books the memory, Push queues and KeepWithinBudget sheds load, before late
 * senders and newcomers are dealt with. A Connection owns its socket and carries its seat and
 * booked bytes as it moves; Close gives them back to the shared Seats. Seats and Backlog lock for
 * themselves, while the list of arriving connections is local to Run. Add leaves a socket under a
 * mutex and wakes the thread through an eventfd.
 */
#include "backend/arrivals.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/input.h"
#include "backend/protocol.h"

namespace Backend {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A head that passes this size without ending is no longer waited for: ReadFrom reports it as
// whole, and it goes to the backlog as it is.
constexpr std::size_t kMaxHeadBytes = 16 * 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

// Well above the largest body, so that a sender who overshoots is heard out and told why.
constexpr std::size_t kMaxBytesHeard = 8 * kMaxBodyBytes;

// Sockets are non-blocking while they arrive, so that recv cannot stall the one thread, and
// blocking again before they enter the backlog. The flags are read first so that the others
// survive.
void SetBlocking(int socket, bool isBlocking) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, isBlocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 may have.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// The value of the first header of that name in a request's head, or of the last; or none.
std::optional<std::string> HeaderOf(std::string_view head, std::string_view lowerName, bool isLast = false) {
    std::optional<std::string> found;
    // Starting at the first line break skips the request line. Each line needs a break before it,
    // so a head ends with one, as HeadOf leaves it; an empty head has no headers.
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos && start < head.size();) {
        start += 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && Lowered(line.substr(0, colon)) == lowerName) {
            std::string_view value = line.substr(colon + 1);
            while (value.starts_with(' ') || value.starts_with('\t')) value.remove_prefix(1);
            while (value.ends_with(' ') || value.ends_with('\t')) value.remove_suffix(1);
            found = std::string(value);
            if (!isLast) break;
        }
        start = end;
    }
    return found;
}

/// The head of a request, up to its last line break, once it has come whole.
std::optional<std::string_view> HeadOf(const std::string& bytes) {
    // The view points into `bytes` and dies when they grow or move. It keeps the last header's
    // line break but not the blank line's: for a head of 24 bytes with its blank line, the end is
    // found at 20 and the view has 22. Callers add 2 to get the full length.
    const std::size_t headEnd = bytes.find(kEndOfHead);
    if (headEnd == std::string::npos) return std::nullopt;
    return std::string_view(bytes.data(), headEnd + 2);
}

/// Whether the sender waits to be told to send the body, which has not come yet.
bool AwaitsContinue(std::string_view head) {
    const auto expect = HeaderOf(head, "expect");
    return expect && Lowered(*expect) == "100-continue";
}

/// How much of a request whose head has come the server will read. What comes after is not read.
std::size_t ExpectedOf(std::string_view head) {
    const std::size_t headBytes = head.size() + 2;
    // The server refuses such a request before its body.
    if (HeaderOf(head, "transfer-encoding") || HeaderOf(head, "content-encoding")) return headBytes;
    const auto length = HeaderOf(head, "content-length");
    std::size_t bodyBytes = 0;
    // Without a length there is no body to wait for. Text such as "12x" or "-5" stops the parse
    // early, so only the head is read. A number too large for size_t parses to its end but leaves
    // bodyBytes at 0, which comes to the same.
    if (length) {
        const char* end = length->data() + length->size();
        if (std::from_chars(length->data(), end, bodyBytes).ptr != end) return headBytes;
    }
    // The cap bounds how long a sender with a huge declared length is heard; ReadFrom keeps still
    // less of it than it hears.
    return headBytes + std::min(bodyBytes, kMaxBytesHeard);
}

constexpr std::string_view kBusy = "The server is too busy. Try again later.";

// A status without a case of its own gets the phrase for 503, so a new status passed to TurnAway
// needs a case here.
std::string_view ReasonOf(int status) {
    switch (status) {
        case kBadRequest: return "Bad Request";
        case kRequestTimeout: return "Request Timeout";
        case kTooManyAttempts: return "Too Many Requests";
        default: return "Service Unavailable";
    }
}

/// An address as bytes: 4 for IPv4, also when mapped into IPv6, else 16. Empty when it is none.
std::vector<unsigned char> BytesOf(const std::string& address) {
    in_addr four{};
    if (inet_pton(AF_INET, address.c_str(), &four) == 1) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&four);
        return {bytes, bytes + sizeof four};
    }
    in6_addr six{};
    if (inet_pton(AF_INET6, address.c_str(), &six) != 1) return {};
    constexpr std::size_t kMappedAt = 12;
    // A mapped address carries its IPv4 address in bytes 12 to 15. Returning just those 4 lets it
    // compare equal to the plain IPv4 form.
    if (IN6_IS_ADDR_V4MAPPED(&six)) return {std::begin(six.s6_addr) + kMappedAt, std::end(six.s6_addr)};
    return {std::begin(six.s6_addr), std::end(six.s6_addr)};
}

}  // namespace

// The text goes into the JSON unescaped, so it must hold no quotes, backslashes or control
// characters. The socket stays open: the caller closes it, or lets its Connection go.
void TurnAway(int socket, int status, std::string_view text) {
    const std::string body = fmt::format(R"({{"error":"{}"}})", text);
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}Connection: "
        "close\r\n\r\n{}",
        status, ReasonOf(status), body.size(), status == kUnavailable ? "Retry-After: 1\r\n" : "", body);
    // MSG_NOSIGNAL keeps a peer that has hung up from raising SIGPIPE, and MSG_DONTWAIT keeps a
    // full send buffer from blocking, even on a blocking socket. The answer is lost in either
    // case.
    send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Clearing the last 8 bytes gives all hosts of one IPv6 network the same key: fd00::1 and fd00::2
// both become "fd00::/64". Plain and mapped IPv4 addresses, and text that is no address, come back
// unchanged.
std::string AddressKey(const std::string& address) {
    in6_addr bytes{};
    constexpr std::size_t kNetworkBytes = 8;
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1 || IN6_IS_ADDR_V4MAPPED(&bytes)) return address;
    std::fill(std::begin(bytes.s6_addr) + kNetworkBytes, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return std::string(text) + "/64";
}

Network::Network(const std::string& text) {
    const std::size_t slash = text.find('/');
    _bytes = BytesOf(text.substr(0, slash));
    // The address sets the longest prefix: 32 bits for 4 bytes, 128 for 16. Without a slash the
    // whole address must match. A bad prefix clears the bytes, so that it ends in the same throw
    // as a bad address.
    const int most = static_cast<int>(_bytes.size()) * CHAR_BIT;
    _prefixBits = most;
    if (slash != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + slash + 1, end, _prefixBits);
        if (parsed.ec != std::errc() || parsed.ptr != end || _prefixBits < 0 || _prefixBits > most)
            _bytes.clear();
    }
    if (_bytes.empty()) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is no IP address or network such as 10.0.0.1, 10.0.0.0/8 or fd00::/8", text));
    }
}

bool Network::Contains(const std::string& address) const {
    const std::vector<unsigned char> bytes = BytesOf(address);
    // Text that is no address has no bytes and so never matches, since the constructor leaves 4 or
    // 16. IPv4 and IPv6 do not match each other either.
    if (bytes.size() != _bytes.size()) return false;
    const int whole = _prefixBits / CHAR_BIT;
    if (!std::equal(bytes.begin(), bytes.begin() + whole, _bytes.begin())) return false;
    const int rest = _prefixBits % CHAR_BIT;
    // Needed for more than speed: with a full prefix such as /32, `whole` is 4 and the comparison
    // below would read past the end.
    if (rest == 0) return true;
    const auto mask = static_cast<unsigned char>(0xFF << (CHAR_BIT - rest));
    return (bytes[whole] & mask) == (_bytes[whole] & mask);
}

// The check and the count share one lock, so two threads cannot both take the last seat.
bool Seats::Take(const std::string& key) {
    std::scoped_lock lock(_mutex);
    int& taken = _taken[key];
    if (taken >= _perAddress) return false;
    ++taken;
    return true;
}

// Must match a Take that returned true, with the same key. Dropping a key at 0 keeps the map from
// growing with each address ever seen.
void Seats::Give(const std::string& key) {
    std::scoped_lock lock(_mutex);
    if (--_taken[key] <= 0) _taken.erase(key);
}

std::string Seats::Greediest() const {
    std::scoped_lock lock(_mutex);
    const auto most = std::ranges::max_element(_heldBy, {}, [](const auto& each) { return each.second; });
    return most == _heldBy.end() ? "" : most->first;
}

// The sizes are unsigned, so `less` must not exceed what this key already holds; adding `more`
// first avoids a dip below zero. Held reads the total without the lock, hence the atomic, but the
// update here is a read and a write and relies on the lock.
void Seats::Hold(const std::string& key, std::size_t more, std::size_t less) {
    std::scoped_lock lock(_mutex);
    std::size_t& held = _heldBy[key];
    held = held + more - less;
    _held = _held + more - less;
    if (held == 0) _heldBy.erase(key);
}

std::pair<std::string, int> PeerOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    // The numeric flags keep getnameinfo from asking a name server, which could stall the thread.
    // On failure the address is empty and the port 0.
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&peer), size, host, sizeof host, port, sizeof port,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return {"", 0};
    }
    return {host, std::atoi(port)};
}

Connection::Connection(int socket, std::string address, int port, std::shared_ptr<Seats> seats)
    : _socket(socket),
      _address(std::move(address)),
      _port(port),
      _client(_address),
      _seats(std::move(seats)) {
    // Counted here and not in the move constructor, since a moved connection is still the same
    // open one. Close takes it off again.
    ++_seats->_open;
}

// The source is left with socket -1, no seat and nothing held, so its destructor gives nothing
// back a second time.
Connection::Connection(Connection&& other) noexcept
    : bytes(std::move(other.bytes)),
      _socket(std::exchange(other._socket, -1)),
      _address(std::move(other._address)),
      _port(other._port),
      _client(std::move(other._client)),
      _isSeated(std::exchange(other._isSeated, false)),
      _held(std::exchange(other._held, 0)),
      _seats(std::move(other._seats)) {}

Connection::~Connection() {
    Close();
}

void Connection::Close() {
    // Stops a second Close, and a moved-from connection, whose _seats is null by now.
    if (_socket < 0) return;
    shutdown(_socket, SHUT_RDWR);
    close(std::exchange(_socket, -1));
    if (_isSeated) _seats->Give(ClientKey());
    _seats->Hold(ClientKey(), 0, std::exchange(_held, 0));
    --_seats->_open;
}

// What is booked so far moves from the old key to the new one, so _client must change between the
// two calls. If no seat is free the new client stays, and Close later takes the bytes off that
// same key. Call it only while unseated, as each success takes another seat.
bool Connection::Seat(const std::string& client) {
    _seats->Hold(ClientKey(), 0, _held);
    _client = client;
    _seats->Hold(ClientKey(), _held, 0);
    _isSeated = _seats->Take(ClientKey());
    return _isSeated;
}

void Connection::Account() {
    // Capacity is counted, not size, because that is the memory the string occupies. Only the
    // difference reaches the totals: growing from 16384 to 32768 adds 32768 and takes off 16384.
    const std::size_t now = bytes.capacity();
    _seats->Hold(ClientKey(), now, std::exchange(_held, now));
}

std::optional<Connection> Backlog::Push(Connection connection) {
    std::optional<Connection> turnedAway;
    {
        std::scoped_lock lock(_mutex);
        const std::string key = connection.ClientKey();
        if (_count >= _most) {
            // With _most above 0, a full backlog has at least one client, so the result can be
            // dereferenced.
            const auto greediest = std::ranges::max_element(
                _byClient, {}, [](const auto& each) { return each.second.waiting.size(); });
            const auto own = _byClient.find(key);
            const std::size_t ownCount = own == _byClient.end() ? 0 : own->second.waiting.size();
            // The newcomer loses unless its client would still have fewer waiting than the
            // greediest. If that one has 5, a client with 4 is refused, while one with 3 gets in
            // and the greediest loses its newest.
            if (ownCount + 1 >= greediest->second.waiting.size()) return connection;
            turnedAway.emplace(DropNewest(greediest));
        }
        // Each client's turn comes as though all were served at an even rate of bytes: whoever has sent
        // little is next, however many others have sent.
        Client& own = _byClient[key];
        // A client that was idle starts from the turn last served, so it gains no credit for its
        // silence. With _served at 10000, a new client's 1000 bytes get turn 10000 + 4096 + 1000 =
        // 15096, ahead of another's 60000 bytes at 74096.
        const std::uint64_t start = std::max(_served, own.last);
        own.last = start + kCostOfAny + connection.bytes.size();
        // The set holds one turn for each client, its oldest request's. Later ones enter it when
        // Pop brings them to the front.
        if (own.waiting.empty()) _turns.emplace(own.last, key);
        own.waiting.push_back({std::move(connection), own.last});
        ++_count;
    }
    // Notified after the lock is released, so that the woken worker does not at once wait for it.
    _pushed.notify_one();
    return turnedAway;
}

std::optional<Connection> Backlog::Pop(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The predicate is checked once more after a stop, so requests already queued are still handed
    // out; none is returned only when the queue is empty too.
    if (!_pushed.wait(lock, stop, [this] { return _count > 0; })) return std::nullopt;
    // This copies the pair, so turn and key outlive the erase on the next line.
    const auto [turn, key] = *_turns.begin();
    _turns.erase(_turns.begin());
    const auto own = _byClient.find(key);
    Connection next = std::move(own->second.waiting.front().connection);
    own->second.waiting.pop_front();
    // Never goes back: the smallest turn is served first, and Push gives out turns above _served
    // only.
    _served = turn;
    --_count;
    if (own->second.waiting.empty()) {
        _byClient.erase(own);
    } else {
        _turns.emplace(own->second.waiting.front().turn, key);
    }
    return next;
}

std::optional<Connection> Backlog::TakeNewestOf(const std::string& client) {
    std::scoped_lock lock(_mutex);
    const auto found = _byClient.find(client);
    if (found == _byClient.end()) return std::nullopt;
    return DropNewest(found);
}

// The caller holds the mutex and passes a valid iterator, which is dead afterwards if this was the
// client's only request.
Connection Backlog::DropNewest(Clients::iterator client) {
    auto& waiting = client->second.waiting;
    Connection newest = std::move(waiting.back().connection);
    const std::uint64_t turn = waiting.back().turn;
    waiting.pop_back();
    --_count;
    // The set needs a change only when the oldest request was also the newest. Otherwise the front
    // keeps its turn, and `last` stays where it was, so the client's next request is still placed
    // behind the dropped one.
    if (waiting.empty()) {
        _turns.erase({turn, client->first});
        _byClient.erase(client);
    }
    return newest;
}

Arrivals::Arrivals(Limits limits, std::shared_ptr<Seats> seats, Backlog& backlog)
    : _limits(std::move(limits)),
      _seats(std::move(seats)),
      _backlog(backlog),
      _wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (_wake < 0) throw std::runtime_error("cannot make an event for the listener");
    // Started last, when the eventfd is known to be good and the other members are built, because
    // Run uses them at once.
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Arrivals::~Arrivals() {
    // The stop must be requested before the write, so that the woken thread sees it. The eventfd
    // is closed only after the join, as the thread polls it until then.
    _thread.request_stop();
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
    _thread.join();
    close(_wake);
    // Sockets that the thread never picked up have no Connection yet to close them.
    for (const int socket : _newcomers) close(socket);
}

void Arrivals::Add(int socket) {
    {
        std::scoped_lock lock(_mutex);
        // Queued before the eventfd is written, so that the woken thread finds it.
        _newcomers.push_back(socket);
    }
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
}

void Arrivals::TakeNewcomers(std::vector<Waiting>& waiting) {
    std::uint64_t count = 0;
    // The counter is reset before the list is taken. A socket added after the swap then raises it
    // again and wakes the next poll; the other way round, its wake could be swallowed.
    read(_wake, &count, sizeof count);
    std::vector<int> newcomers;
    {
        std::scoped_lock lock(_mutex);
        newcomers.swap(_newcomers);
    }
    for (const int socket : newcomers) {
        auto [address, port] = PeerOf(socket);
        // The connection owns the socket from here, so each `continue` below closes it after the
        // answer. It is also in Open() already, which is why the cap is tested with > and not >=.
        Connection connection(socket, std::move(address), port, _seats);
        // A proxy's connection is seated once its head names the client. One that has no seat makes no room.
        const bool isProxy = _limits.trustedProxy && _limits.trustedProxy->Contains(connection.Address());
        if (!isProxy && !connection.Seat(connection.Address())) {
            TurnAway(socket, kTooManyAttempts, "Too many connections from your address.");
            continue;
        }
        // Each carries one request, so the oldest still arriving has gone longest without a whole one.
        if (_seats->Open() > _limits.mostConnections) {
            // The list is in order of arrival, so the first open one is the oldest. Open() also
            // counts requests that are queued or being served, so there may be none to evict, and
            // then the newcomer is refused.
            const auto oldest = std::ranges::find_if(
                waiting, [](const Waiting& each) { return each.connection.Socket() >= 0; });
            if (oldest == waiting.end()) {
                TurnAway(socket, kUnavailable, kBusy);
                continue;
            }
            TurnAway(oldest->connection.Socket(), kUnavailable, kBusy);
            oldest->connection.Close();
        }
        SetBlocking(socket, false);
        // The deadline covers the whole request and is not extended as bytes come in, so a trickle
        // cannot hold a connection open.
        waiting.push_back({std::move(connection), SteadyClock::now() + _limits.deadline});
    }
}

bool Arrivals::SeatOnceHeard(Waiting& each, std::string_view head) const {
    Connection& connection = each.connection;
    // The proxy adds the address that it saw at the end; what stands before it, the client may have written.
    const auto forwarded = HeaderOf(head, "x-forwarded-for", true);
    std::string client = connection.Address();
    if (forwarded) {
        // Without a comma rfind gives npos, and npos + 1 wraps to 0, so the whole value is taken.
        // "a, b" gives "b".
        client = Trimmed(forwarded->substr(forwarded->rfind(',') + 1));
        if (BytesOf(client).empty()) {
            TurnAway(connection.Socket(), kBadRequest, "The forwarded address is not an address.");
            return false;
        }
    }
    if (!connection.Seat(client)) {
        TurnAway(connection.Socket(), kTooManyAttempts, "Too many connections from your address.");
        return false;
    }
    return true;
}

void Arrivals::KeepWithinBudget(std::vector<Waiting>& waiting) {
    // Each pass closes one connection or returns, so the loop ends.
    while (_seats->Held() > _limits.heldBytes) {
        const std::string greediest = _seats->Greediest();
        // `newest` is destroyed on leaving this block, which closes it and lowers Held() before
        // the next test.
        if (const auto newest = _backlog.TakeNewestOf(greediest)) {
            TurnAway(newest->Socket(), kUnavailable, kBusy);
            continue;
        }
        // Else the greediest's largest still arriving; one being served is let be.
        Waiting* largest = nullptr;
        for (Waiting& each : waiting) {
            const Connection& connection = each.connection;
            if (connection.Socket() >= 0 && connection.ClientKey() == greediest &&
                (!largest || connection.bytes.capacity() > largest->connection.bytes.capacity()))
                largest = &each;
        }
        // All that this client holds is with the workers, so the total may stay above the budget
        // until they finish.
        if (!largest) return;
        TurnAway(largest->connection.Socket(), kUnavailable, kBusy);
        largest->connection.Close();
    }
}

Arrivals::Heard Arrivals::ReadFrom(Waiting& each) {
    constexpr std::size_t kMostKept = kMaxHeadBytes + kMaxBodyBytes + 1;
    // So much at a time, so that many large senders take turns and a newcomer is not kept waiting.
    constexpr std::size_t kMostAtOnce = 2 * kReadChunk;
    Connection& connection = each.connection;
    char chunk[kReadChunk];
    // Stopping with data unread loses nothing: poll reports the socket again in the next round.
    for (std::size_t now = 0; now < kMostAtOnce;) {
        const ssize_t count = recv(connection.Socket(), chunk, sizeof chunk, 0);
        // The peer has closed its sending side before the request was whole, so no more can come.
        if (count == 0) return Heard::kGone;
        if (count < 0) {
            const bool isLater = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            return isLater ? Heard::kWaiting : Heard::kGone;
        }
        now += count;
        const std::size_t before = connection.bytes.size();
        each.received += count;
        // What lies past the largest body is heard but not kept.
        connection.bytes.append(chunk, std::min<std::size_t>(count, kMostKept - std::min(before, kMostKept)));
        if (!each.expected) {
            // The search steps back 4 bytes to find an end split between two reads. With 100 bytes
            // before, the first three of its characters at 97 to 99 and the last at 100, it starts
            // at 96.
            const std::size_t from = before < kEndOfHead.size() ? 0 : before - kEndOfHead.size();
            if (connection.bytes.find(kEndOfHead, from) != std::string::npos) return Heard::kHead;
            if (connection.bytes.size() > kMaxHeadBytes) return Heard::kWhole;
        }
        // Measured by `received`, because `bytes` stops growing at kMostKept and might never reach
        // the expected size.
        if (each.received > kMaxBytesHeard || (each.expected && each.received >= *each.expected))
            return Heard::kWhole;
    }
    return Heard::kWaiting;
}

Arrivals::Heard Arrivals::Hear(Waiting& each) {
    Connection& connection = each.connection;
    Heard heard = ReadFrom(each);
    if (heard != Heard::kHead) {
        // Still unseated and yet whole means an overlong head from a proxy, with no client to read
        // from it. The connection then takes a seat under the proxy's own address, so that nothing
        // unseated enters the backlog.
        if (heard == Heard::kWhole && !connection.IsSeated() && !SeatOnceHeard(each, "")) return Heard::kGone;
        return heard;
    }
    const std::string_view head = *HeadOf(connection.bytes);
    each.expected = ExpectedOf(head);
    if (!connection.IsSeated() && !SeatOnceHeard(each, head)) return Heard::kGone;
    if (each.received >= *each.expected) return Heard::kWhole;
    // Sent only while no byte of the body has come. A request to be refused by its head was
    // already whole above, so its sender is not invited to go on.
    if (AwaitsContinue(head) && connection.bytes.size() == head.size() + 2) {
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        send(connection.Socket(), kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return Heard::kWaiting;
}

void Arrivals::Run(const std::stop_token& stop) {
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    while (!stop.stop_requested()) {
        // The eventfd is entry 0, so waiting[i] matches polled[i + 1]. That holds only while
        // `waiting` keeps its size and order, so closed connections stay in place until the end of
        // the round and newcomers join after it.
        polled.assign(1, {_wake, POLLIN, 0});
        auto soonest = SteadyClock::time_point::max();
        for (const Waiting& each : waiting) {
            // A connection evicted by TakeNewcomers is still listed with socket -1, which poll
            // ignores.
            polled.push_back({each.connection.Socket(), POLLIN, 0});
            soonest = std::min(soonest, each.deadline);
        }
        int timeout = -1;
        if (!waiting.empty()) {
            // Rounded up, since 0.4 ms cut to 0 would make poll return at once, again and again,
            // until the deadline. A deadline already past becomes 0, because a negative timeout
            // would wait forever.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - SteadyClock::now());
            timeout = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
        }
        if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) break;

        const auto now = SteadyClock::now();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Connection& connection = waiting[i].connection;
            // Hang-ups and errors count as events too, and recv then tells which. The socket can
            // be below 0 here when KeepWithinBudget closed it earlier in this round.
            if (polled[i + 1].revents == 0 || connection.Socket() < 0) continue;
            const Heard heard = Hear(waiting[i]);
            if (heard == Heard::kGone) {
                connection.Close();
                continue;
            }
            // Booked before the push, so that the request stays in the budget while it waits and
            // is served.
            connection.Account();
            if (heard == Heard::kWhole) {
                SetBlocking(connection.Socket(), true);
                // What comes back may be this request or another client's; it is closed when this
                // statement ends. Either way `connection` has been moved from, and the sweep below
                // skips it.
                if (auto turnedAway = _backlog.Push(std::move(connection)))
                    TurnAway(turnedAway->Socket(), kUnavailable, kBusy);
            }
            KeepWithinBudget(waiting);
        }
        std::vector<Waiting> still;
        still.reserve(waiting.size());
        for (Waiting& each : waiting) {
            if (each.connection.Socket() < 0) continue;  // Delivered or closed.
            // Checked after the reads, so a request completed in this round is served even if its
            // deadline has just passed.
            if (now >= each.deadline) {
                TurnAway(each.connection.Socket(), kRequestTimeout, "The request took too long to arrive.");
                continue;
            }
            still.push_back(std::move(each));
        }
        // Replacing the list destroys the old elements, which closes those that were answered 408.
        waiting = std::move(still);
        if (polled[0].revents != 0) TakeNewcomers(waiting);
    }
}

}  // namespace Backend
