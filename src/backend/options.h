#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Backend {

using Clock = std::function<std::chrono::system_clock::time_point()>;

/// What hashing one password with Argon2id costs.
struct PasswordCost {
    unsigned passes = 2;
    std::size_t memoryBytes = 64 * 1024 * 1024;
};

/// The least that Argon2id accepts; for tests.
constexpr PasswordCost kCheapestPasswordCost{1, 8 * 1024};

/// How many requests of each kind one client address may make in an hour.
struct AddressLimits {
    int signUps = 10;    ///< New accounts.
    int signIns = 60;    ///< Names and passwords checked.
    int newGuests = 10;  ///< Anonymous players not seen before.
};

struct Options {
    std::filesystem::path dataDir;  ///< Made if it is missing; holds the SQLite database.
    std::string database;           ///< A PostgreSQL URL, in place of SQLite in dataDir.
    std::string host = "127.0.0.1";
    int port = 0;                      ///< 0 takes a free one.
    std::filesystem::path configFile;  ///< The remote configuration, a JSON object; none when empty.
    std::string country;               ///< Two letters; when empty, the region of the locale.
    /// A country database; when given, each player is placed by address, and `country` serves those whom
    /// it does not know.
    std::filesystem::path countryDatabase;
    /// The proxy, an IP address or a network, whose X-Forwarded-For is believed; none when empty. Its
    /// requests are counted for the clients that it names, against every limit.
    std::string trustedProxy;
    /// How long a whole request may take to arrive.
    std::chrono::milliseconds requestDeadline{10'000};
    /// The most connections that one address may hold open.
    int connectionsPerAddress = 16;
    /// The most that the requests arriving and those waiting to be served may hold together; past it, the
    /// client that holds the most loses its newest.
    std::size_t heldBytes = 128 * 1024 * 1024;
    /// How many whole requests may wait to be served; past it, the client with the most waiting loses its
    /// newest.
    std::size_t heldRequests = 1024;
    /// The most connections open at once; 0 leaves a quarter of the open-file limit to spare. Past it, the
    /// one that has gone longest without sending a whole request is closed.
    int mostConnections = 0;
    AddressLimits perAddress;
    PasswordCost passwordCost;
    Clock clock = std::chrono::system_clock::now;   ///< Called on the server's threads.
    std::function<void(std::string_view)> onError;  ///< Told of the server's own faults, on its threads.
    /// When given, a damaged SQLite database is looked for at the start, renamed aside and made anew, and
    /// this is told why and the new name: for a server whose data can be sent again, such as the game's own.
    std::function<void(std::string_view fault, std::string_view aside)> onDamaged;
    /// Told when the SQLite database held nothing at the start: new, emptied, or made in place of a damaged
    /// one.
    std::function<void()> onEmpty;
};

}  // namespace Backend
