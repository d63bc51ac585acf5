#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Backend {

/// What of an address one client can be taken to hold: an IPv4 address whole, of IPv6 the first 64 bits,
/// which are one network's.
std::string AddressKey(const std::string& address);

/// How many connections each address may hold open, counted from accept to close. Thread-safe.
class Seats {
public:
    Seats(int perAddress, std::string exempt) : _perAddress(perAddress), _exempt(std::move(exempt)) {}

    /// False when the address holds all its seats already.
    bool Take(const std::string& address);
    void Give(const std::string& address);

private:
    int _perAddress;
    std::string _exempt;  ///< Takes no seat: a proxy speaks for many.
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

    int Socket() const { return _socket; }
    /// As the peer's socket gives it, such as "127.0.0.2".
    const std::string& Address() const { return _address; }
    int Port() const { return _port; }

    /// What has arrived of the request.
    std::string bytes;

private:
    int _socket;
    std::string _address;
    int _port;
    std::shared_ptr<Seats> _seats;  ///< Empty when no seat was taken.
};

/// The peer of a socket as text, and its port.
std::pair<std::string, int> PeerOf(int socket);

/// Reads requests whole, on one thread for all connections, so that a slow sender holds no worker and no
/// other sender waits for it. A request that has not arrived by its deadline is answered 408 and closed; and
/// when those still arriving hold more than their budget of bytes together, the one that holds the most is
/// answered 503 and closed, so that many large senders at once cannot exhaust the memory.
class Arrivals {
public:
    using Deliver = std::function<void(Connection)>;

    /// `deliver` is called on the thread of this object with each request that has arrived whole.
    Arrivals(std::chrono::milliseconds deadline, std::size_t budget, std::shared_ptr<Seats> seats,
             Deliver deliver);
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
    void TakeNewcomers(std::vector<Waiting>& waiting);
    /// Turns away the largest until the rest keep within the budget.
    void KeepWithinBudget(std::vector<Waiting>& waiting) const;
    enum class Heard { kGone, kWaiting, kWhole };
    /// Reads what has come, until there is no more for now or the request is whole.
    static Heard ReadFrom(Waiting& each);

    std::chrono::milliseconds _deadline;
    std::size_t _budget;
    std::shared_ptr<Seats> _seats;
    Deliver _deliver;
    int _wake;  ///< An eventfd that interrupts the wait for newcomers and for the end.
    std::mutex _mutex;
    std::vector<int> _newcomers;
    std::jthread _thread;
};

}  // namespace Backend
