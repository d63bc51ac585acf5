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
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Backend {

/// What of an address one client can be taken to hold: an IPv4 address whole, of IPv6 the first 64 bits,
/// which are one network's.
std::string AddressKey(const std::string& address);

/// Whether the text is an IPv4 or IPv6 address.
bool IsAddress(const std::string& text);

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

/// How many connections each address may hold open, counted from accept to close, and how many are open in
/// all. Thread-safe.
class Seats {
public:
    explicit Seats(int perAddress) : _perAddress(perAddress) {}

    /// False when the address holds all its seats already.
    bool Take(const std::string& key);
    void Give(const std::string& key);

    /// The connections open, each of which holds a file.
    int Open() const { return _open; }

private:
    friend class Connection;

    int _perAddress;
    std::atomic<int> _open = 0;
    std::mutex _mutex;
    std::map<std::string, int> _taken;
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
    std::shared_ptr<Seats> _seats;
};

/// The peer of a socket as text, and its port.
std::pair<std::string, int> PeerOf(int socket);

/// Answers at once with the reason, without waiting for a peer that may not read. A 503 says when to try
/// again.
void TurnAway(int socket, int status, std::string_view text);

/// Whole requests waiting for a worker, taken in turn from each client, so that however many requests a crowd
/// of clients sends, another client's waits only for a round of theirs. Thread-safe.
class Backlog {
public:
    explicit Backlog(std::size_t most) : _most(most) {}

    /// Queues a request behind the others of its client. When as many wait already, gives back the newest of
    /// the client that has the most waiting, which may be this one, to be turned away.
    std::optional<Connection> Push(Connection connection);
    /// Waits for the next request, or gives none once stopped.
    std::optional<Connection> Pop(const std::stop_token& stop);

    /// What the requests waiting hold, for each client that has any.
    std::map<std::string, std::size_t> HeldBytes() const;
    /// Takes out the newest request of the client, if it has one waiting.
    std::optional<Connection> TakeNewestOf(const std::string& client);

private:
    using Clients = std::map<std::string, std::deque<Connection>>;

    /// Takes the newest request of a client that has some waiting.
    Connection DropNewest(Clients::iterator client);

    std::size_t _most;
    mutable std::mutex _mutex;
    std::condition_variable_any _pushed;
    Clients _byClient;               ///< Each with at least one.
    std::deque<std::string> _turns;  ///< The clients with requests waiting, the next to be served first.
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
        Connection connection;
        std::chrono::steady_clock::time_point deadline;
        std::size_t received = 0;  ///< Also what was dropped past the largest body.
        bool isContinued = false;  ///< Told to send the body that it holds back.
    };

    void Run(const std::stop_token& stop);
    /// Answers one as too busy and closes it.
    static void Drop(std::vector<Waiting>& waiting, std::vector<Waiting>::iterator dropped);
    void TakeNewcomers(std::vector<Waiting>& waiting);
    /// Turns away the newest of the greediest client until all keep within the budget.
    void KeepWithinBudget(std::vector<Waiting>& waiting);
    /// Seats a connection once its head has come, for the client that its head names. False when it was
    /// turned away.
    bool SeatOnceHeard(Waiting& each) const;
    enum class Heard { kGone, kWaiting, kWhole };
    /// Reads what has come, until there is no more for now or the request is whole.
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
