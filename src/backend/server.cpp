/*
 * Builds the HTTP service: it checks the options, opens the database, registers the routes and
 * starts the listener. A request passes Screen and then a route's handler, which Route wraps so
 * that the returned Json becomes the answer and an exception becomes a refusal with a JSON reason.
 * Private handlers first turn the bearer token into a Caller. Handlers run on the listener's
 * threads and share the database, the accounts and the log, which must therefore outlive the
 * listener.
 */
#include "backend/server.h"

#include <fstream>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/arrivals.h"
#include "backend/boards.h"
#include "backend/countries.h"
#include "backend/database.h"
#include "backend/grants.h"
#include "backend/listener.h"
#include "backend/saves.h"

namespace Backend {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t kMaxPathBytes = 512;

/// "DE" for a locale such as "de_DE.UTF-8"; empty when it names no region.
std::string LocaleRegion() {
    // The first variable that is set decides, even when it names no region: LC_ALL=C gives an
    // empty result without a look at LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        const std::size_t mark = locale.find('_');
        const std::string region = mark == std::string::npos ? "" : locale.substr(mark + 1);
        return IsCountryCode(region) ? region : "";
    }
    return "";
}

/// The country of those whom the country database does not place, or of everyone without one.
std::string ChooseCountry(const Options& options) {
    const std::string& given = options.country;
    if (!given.empty() && !IsCountryCode(given)) throw std::runtime_error("a country code is two letters");
    const bool hasBook = !options.countryDatabase.empty();
    // With a country database and no given code the result is empty, so a player whom the database
    // does not know is not placed in the server's own region.
    return UpperCase(given.empty() && !hasBook ? LocaleRegion() : given);
}

std::unique_ptr<CountryBook> OpenCountryBook(const std::filesystem::path& file) {
    return file.empty() ? nullptr : std::make_unique<CountryBook>(file);
}

std::optional<Network> TrustedProxyOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return Network(text);
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(
            fmt::format("a trusted proxy is an IP address or network: {}", fault.what()));
    }
}

// Read anew at each fetch, so an edited file is served without a restart; one that has turned bad
// by then makes Route answer 500.
Json ReadConfig(const std::filesystem::path& file) {
    if (file.empty()) return Json::object();
    // Parsing without exceptions gives a discarded value for a missing or malformed file, which is
    // no object and so fails the same check as a JSON list.
    Json config = Json::parse(std::ifstream(file), nullptr, false);
    if (!config.is_object()) throw std::runtime_error("cannot read a JSON object from " + file.string());
    return config;
}

// "Bearer abc" gives "abc"; a missing header or another scheme, even "bearer" in lower case, gives
// an empty token.
std::string TokenOf(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

void Answer(Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
    if (status == kUnavailable) response.set_header("Retry-After", "1");
}

Handled Refuse(Response& response, int status, std::string_view reason) {
    Answer(response, status, {{"error", reason}});
    return Handled::Handled;
}

/// Turns away, before its body is read, a request whose cost could not be bounded.
Handled Screen(const Request& request, Response& response) {
    // The target is counted as it was sent, query included: 512 bytes pass and 513 do not.
    if (request.target.size() > kMaxPathBytes) return Refuse(response, kPathTooLong, "The path is too long.");
    // A chunked body tells no length beforehand, and a compressed one can unpack to far more than
    // was sent.
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) {
        return Refuse(response, kLengthRequired, "Send the body plain, with its length.");
    }
    return Handled::Unhandled;
}

/// Gives a reason to the refusals that the HTTP library makes by itself.
Handled Explain(const Request&, Response& response) {
    // The library also calls this for refusals that a route made; those already carry their reason
    // and are left alone.
    if (!response.body.empty()) return Handled::Handled;
    switch (response.status) {
        case kNotFound: return Refuse(response, kNotFound, "There is no such route.");
        case kTooLarge: return Refuse(response, kTooLarge, "The request is too large.");
        default: return Refuse(response, response.status, "The request is malformed.");
    }
}

/// Passes lines on, but a line that comes again and again only once a second, with how many times it came.
class QuietLog {
public:
    QuietLog(std::function<void(std::string_view)> write, Clock clock)
        : _write(std::move(write)), _clock(std::move(clock)) {}
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    // Tells the repeats still held back, which no later line would now bring out.
    ~QuietLog() {
        for (const auto& [line, held] : _lines) Flush(line, held.count);
    }

    void operator()(const std::string& line) {
        if (!_write) return;
        const auto now = _clock();
        std::scoped_lock lock(_mutex);
        // A new line starts with the clock's epoch as its last writing, so the sweep below writes
        // it at once. One that comes at 0, 0.2, 0.5 and 1.1 seconds is written at 0, and at 1.1
        // with "(3 times)".
        Held& held = _lines[line];
        ++held.count;
        // Those that have stopped coming are told once their second is over.
        for (auto each = _lines.begin(); each != _lines.end();) {
            auto& [text, other] = *each;
            if (now - other.written < kEvery) {
                ++each;
                continue;
            }
            // An entry that stayed silent for its whole second is dropped, which keeps the map
            // from growing with each different line. One just written stays, to hold back its
            // repeats.
            const bool isIdle = other.count == 0;
            Flush(text, other.count);
            other = {now, 0};
            each = isIdle && &other != &held ? _lines.erase(each) : std::next(each);
        }
    }

private:
    static constexpr std::chrono::seconds kEvery{1};

    struct Held {
        std::chrono::system_clock::time_point written;
        int count = 0;  ///< Since it was last written.
    };

    // A count of 0 writes nothing. The sweep calls this under the lock, so _write gets one line at
    // a time and must not log here again.
    void Flush(const std::string& line, int count) const {
        if (count == 1) _write(line);
        if (count > 1) _write(fmt::format("{} ({} times)", line, count));
    }

    std::function<void(std::string_view)> _write;
    Clock _clock;
    std::mutex _mutex;
    std::map<std::string, Held> _lines;
};

}  // namespace

/// Joins the routes to the accounts, saves and boards.
class Server::Service {
public:
    // The members are made in the order of their declaration: the options move in first and the
    // rest read them there, so a bad proxy or country code fails before the database is opened.
    explicit Service(Options options)
        : _options(std::move(options)),
          _trustedProxy(TrustedProxyOf(_options.trustedProxy)),
          _country(ChooseCountry(_options)),
          _countries(OpenCountryBook(_options.countryDatabase)),
          _database(Database::Open(_options)),
          _accounts(*_database, _options.passwordCost, _options.perAddress, _options.clock),
          _listener({.requestDeadline = _options.requestDeadline,
                     .connectionsPerAddress = _options.connectionsPerAddress,
                     .heldBytes = _options.heldBytes,
                     .heldRequests = _options.heldRequests,
                     .mostConnections = _options.mostConnections,
                     .trustedProxy = _trustedProxy}) {
        ReadConfig(_options.configFile);  // A bad file is better reported now than at the first fetch.
        _listener.set_pre_routing_handler(Screen);
        _listener.set_error_handler(httplib::Server::HandlerWithResponse(Explain));
        AddPublicRoutes();
        AddPrivateRoutes();
    }

    std::string Start() {
        const std::string& host = _options.host;
        const int port = _listener.Start(host, _options.port);
        // A colon marks an IPv6 address, which a URL needs in brackets: ::1 becomes [::1]. The
        // port is the listener's, since the option may be 0.
        const bool isIpv6 = host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port);
    }

private:
    void AddPublicRoutes() {
        _listener.Get(kServerInfoPath, Route([this](auto& request) {
                          return Json{{"country", CountryOf(request)}};
                      }));
        _listener.Get("/v1/config", Route([this](auto&) { return ReadConfig(_options.configFile); }));
        _listener.Get("/v1/boards/(.*)/sessions/1/top",
                      Route([this](auto& request) { return Boards::Top(*_database, request.matches[1]); }));
        // This route and the next hand over the client's address, for the limits per address; the
        // two after them do not.
        _listener.Post("/v1/auth/anonymous", Route([this](auto& request) {
                           return _accounts.SignInAnonymously(ParseJson(request.body), AddressOf(request));
                       }));
        _listener.Post("/v1/auth/identify", Route([this](auto& request) {
                           return _accounts.Identify(ParseJson(request.body), AddressOf(request));
                       }));
        _listener.Post("/v1/auth/session", Route([this](auto& request) {
                           return _accounts.SignInWithIdentity(ParseJson(request.body));
                       }));
        _listener.Post("/v1/auth/renew",
                       Route([this](auto& request) { return _accounts.Renew(ParseJson(request.body)); }));
    }

    void AddPrivateRoutes() {
        _listener.Post("/v1/auth/sign-out", Route([this](auto& request) {
                           CallerOf(request);  // Only a session can be ended.
                           return _accounts.SignOut(TokenOf(request));
                       }));
        _listener.Get("/v1/tree/(.*)", Route([this](auto& request) {
                          return Saves::Read(*_database, CallerOf(request), request.matches[1]);
                      }));
        _listener.Put("/v1/tree/(.*)", Route([this](auto& request) {
                          // Named before the call, because the order in which arguments are
                          // evaluated is not fixed: the session is checked before the body is
                          // parsed.
                          const Caller caller = CallerOf(request);
                          return Saves::Write(*_database, caller, request.matches[1],
                                              ParseJson(request.body));
                      }));
        _listener.Get(kGrantsPath,
                      Route([this](auto& request) { return Grants::List(*_database, CallerOf(request)); }));
        _listener.Post(kGrantsPath, Route([this](auto& request) {
                           const Caller caller = CallerOf(request);
                           const auto now = std::chrono::system_clock::to_time_t(_options.clock());
                           return Grants::Keep(*_database, caller, ParseJson(request.body), now);
                       }));
        _listener.Post("/v1/functions/(.*)", Route([this](auto& request) {
                           const Caller caller = CallerOf(request);
                           return Call(request.matches[1], caller, ParseJson(request.body));
                       }));
    }

    // The caller and the body are settled before this runs, so an unknown function is reported
    // only to a signed-in client that sent readable JSON.
    Json Call(const std::string& function, const Caller& caller, const Json& request) {
        if (function == kPostScoreFunction) return Boards::Post(*_database, caller, request);
        if (function == kOwnRankFunction) return Boards::Rank(*_database, caller, request);
        if (function == kDeleteAccountFunction) return _accounts.Delete(caller, request);
        throw Refusal(kNotFound, "There is no such function.");
    }

    Caller CallerOf(const Request& request) { return _accounts.Authenticate(TokenOf(request)); }

    /// The client as the limits count it. The listener gives the client that a trusted proxy names.
    static std::string AddressOf(const Request& request) { return AddressKey(request.remote_addr); }

    std::string CountryOf(const Request& request) const {
        if (!_countries) return _country;
        const std::string found = _countries->CountryOf(request.remote_addr);
        return found.empty() ? _country : found;
    }

    // The handler keeps `this`, so the service must stay where it is while the listener runs;
    // Server holds it by pointer.
    httplib::Server::Handler Route(std::function<Json(const Request&)> serve) {
        return [this, serve](const Request& request, Response& response) {
            try {
                // Inside the try along with the handler's own work, as dump throws on text that is
                // not UTF-8.
                Answer(response, kOk, serve(request));
            } catch (const Refusal& refusal) {
                Refuse(response, refusal.status, refusal.what());
            } catch (const Unavailable& fault) {
                // The cause goes to the log alone and the client gets a fixed sentence. This
                // clause stands ahead of the one for std::exception because the first that fits is
                // taken.
                _log(fault.what());
                Refuse(response, kUnavailable, "The server cannot reach its database. Try again later.");
            } catch (const std::exception& fault) {
                _log(fault.what());
                Refuse(response, kServerError, "The server failed.");
            }
        };
    }

    Options _options;
    std::optional<Network> _trustedProxy;
    std::string _country;
    std::unique_ptr<CountryBook> _countries;  ///< None without a country database.
    std::unique_ptr<Database> _database;
    Accounts _accounts;
    QuietLog _log{_options.onError, _options.clock};
    Listener _listener;  // Last, so that it stops before what its handlers use goes.
};

// Starting gives the URL, so a Server that has been constructed is already listening, and an
// address that cannot be had throws from here.
Server::Server(Options options)
    : _service(std::make_unique<Service>(std::move(options))), _url(_service->Start()) {}

// Defaulted here, where Service is a complete type, as deleting it requires.
Server::~Server() = default;

}  // namespace Backend
