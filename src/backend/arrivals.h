#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Backend {

/// What of an address one client can be taken to hold: an IPv4 address whole, of IPv6 the first 64 bits,
/// which are one network's.
std::string AddressKey(const std::string& address);

/// An IP address, or a network such as "10.0.0.0/8" or "fd00::/8".
class Network {
public:
    /// Throws std::invalid_argument for anything else, such as a host name.
    explicit Network(const std::string& text);

    /// Whether an address, as a socket gives it, lies in the network. An IPv4 address mapped into IPv6 is
    /// taken as the IPv4 address.
    bool Contains(const std::string& address) const;

private:
    std::vector<unsigned char> _bytes;  ///< 4 or 16.
    int _prefixBits;
};

/// How many connections each address may hold open, counted from accept to close, how many are open in
/// all, and what the requests hold, in all and for each client. Thread-safe.
class Seats {
public:
    explicit Seats(int perAddress) : _perAddress(perAddress) {}

    /// False when the address holds all its seats already.
    bool Take(const std::string& key);
    void Give(const std::string& key);

    /// The connections open, each of which holds a file.
    int Open() const { return _open; }
    /// The bytes that the requests hold, from their arrival until they have been served.
    std::size_t Held() const { return _held; }
    /// The client whose requests hold the most; empty when none holds anything.
    std::string Greediest() const;

private:
    friend class Connection;

    void Hold(const std::string& key, std::size_t more, std::size_t less);

    int _perAddress;
    std::atomic<int> _open = 0;
    std::atomic<std::size_t> _held = 0;
    mutable std::mutex _mutex;
    std::map<std::string, int> _taken;
    std::unordered_map<std::string, std::size_t> _heldBy;
};

/// One accepted connection: its socket, closed with it, and its seat.
class Connection {
public:
    Connection(int socket, std::string address, int port, std::shared_ptr<Seats> seats);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&&) = delete;
    ~Connection();

    /// Seats the connection for its client, whom it is then counted against. False when the client holds all
    /// its seats already.
    bool Seat(const std::string& client);
    /// Counts what its bytes hold now against the budget.
    void Account();
    /// Hangs up, gives back its seat and what it held. Its socket is then below 0.
    void Close();

    int Socket() const { return _socket; }
    /// As the peer's socket gives it, such as "127.0.0.2".
    const std::string& Address() const { return _address; }
    int Port() const { return _port; }
    /// Who sent the request: the peer, or for a trusted proxy the client that it forwards. Until it is
    /// seated, the peer.
    const std::string& Client() const { return _client; }
    /// The client as every limit counts it.
    std::string ClientKey() const { return AddressKey(_client); }
    bool IsSeated() const { return _isSeated; }

    /// What has arrived of the request.
    std::string bytes;

private:
    int _socket;
    std::string _address;
    int _port;
    std::string _client;
    bool _isSeated = false;
    std::size_t _held = 0;  ///< As last accounted.
    std::shared_ptr<Seats> _seats;
};

/// The peer of a socket as text, and its port.
std::pair<std::string, int> PeerOf(int socket);

/// Answers at once with the reason, without waiting for a peer that may not read. A 503 says when to try
/// again.
void TurnAway(int socket, int status, std::string_view text);

/// Whole requests waiting for a worker. Each client's requests are served in the order that they came, and
/// the clients in turn, as though each were served at an even rate of bytes: a client that has sent little
/// waits for a few requests at most, however many others have sent. Thread-safe.
class Backlog {
public:
    explicit Backlog(std::size_t most) : _most(most) {}

    /// Queues a request behind the others of its client. When as many wait already, gives back the newest of
    /// the client that has the most waiting, which may be this one, to be turned away.
    std::optional<Connection> Push(Connection connection);
    /// Waits for the next request, or gives none once stopped.
    std::optional<Connection> Pop(const std::stop_token& stop);

    /// Takes out the newest request of the client, if it has one waiting.
    std::optional<Connection> TakeNewestOf(const std::string& client);

private:
    /// What a request costs beside its bytes.
    static constexpr std::uint64_t kCostOfAny = 4096;

    struct Entry {
        Connection connection;
        std::uint64_t turn;  ///< When it would be served, at the even rate.
    };
    struct Client {
        std::deque<Entry> waiting;  ///< Never empty.
        std::uint64_t last = 0;     ///< The turn of its newest.
    };
    using Clients = std::map<std::string, Client>;

    /// Takes the newest request of a client.
    Connection DropNewest(Clients::iterator client);

    std::size_t _most;
    mutable std::mutex _mutex;
    std::condition_variable_any _pushed;
    Clients _byClient;
    std::set<std::pair<std::uint64_t, std::string>> _turns;  ///< Of each client's oldest.
    std::uint64_t _served = 0;                               ///< The turn of the last served.
    std::size_t _count = 0;
};

/// Reads requests whole, on one thread for all connections, so that a slow sender holds no worker and no
/// other sender waits for it, and queues them on the backlog. A request that has not arrived by its deadline
/// is answered 408 and closed. What the requests arriving and waiting hold together is kept within a budget:
/// past it, the client that holds the most loses its newest request, answered 503, so that many large
/// senders at once cannot exhaust the memory. When the connections reach their cap, the one that has gone
/// longest without sending a whole request makes room for a newcomer.
class Arrivals {
public:
    struct Limits {
        std::chrono::milliseconds deadline;
        std::size_t heldBytes;
        int mostConnections;
        std::optional<Network> trustedProxy;
    };

    Arrivals(Limits limits, std::shared_ptr<Seats> seats, Backlog& backlog);
    /// Closes what is still arriving.
    ~Arrivals();

    /// Takes over an accepted socket. Any thread.
    void Add(int socket);

private:
    struct Waiting {
        Connection connection;  ///< Closed, or moved to the backlog, until the end of the round.
        std::chrono::steady_clock::time_point deadline;
        std::size_t received = 0;             ///< Also what was dropped past the largest body.
        std::optional<std::size_t> expected;  ///< What will be read of it, once its head has come.
    };

    void Run(const std::stop_token& stop);
    void TakeNewcomers(std::vector<Waiting>& waiting);
    /// Turns away the newest of the greediest client until all keep within the budget.
    void KeepWithinBudget(std::vector<Waiting>& waiting);
    /// Seats a connection once its head has come, for the client that its head names. False when it was
    /// turned away.
    bool SeatOnceHeard(Waiting& each, std::string_view head) const;
    enum class Heard { kGone, kWaiting, kHead, kWhole };
    /// Reads what has come and acts on its head, until there is no more for now or the request is whole.
    Heard Hear(Waiting& each);
    /// Reads a few chunks of what has come, until the head or the whole request is in.
    static Heard ReadFrom(Waiting& each);

    Limits _limits;
    std::shared_ptr<Seats> _seats;
    Backlog& _backlog;
    int _wake;  ///< An eventfd that interrupts the wait for newcomers and for the end.
    std::mutex _mutex;
    std::vector<int> _newcomers;
    std::jthread _thread;
};

}  // namespace Backend
