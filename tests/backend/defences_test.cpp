#include <fstream>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "backend/arrivals.h"
#include "backend/backend_fixture.h"
#include "backend/database.h"
#include "backend/secrets.h"
#include "backend/throttle.h"
#include "services/backend/http_exchange.h"
#include "support/raw_peer.h"

namespace {

using namespace backend_test;
using Json = nlohmann::json;

/// What a slow client has sent so far.
const std::string kHalfRequest = "GET /v1/server-info HTTP/1.1\r\nHo";

std::string Loopback(int last) {
    return "127.0.0." + std::to_string(last);
}

// The deadline of an hour keeps the half requests open for the whole test, so a refusal here can
// come from the share of an address but not from a timeout.
TEST_F(ServerTest, SlowClientsHoldUpNobodyAndEachAddressHoldsOnlyItsShare) {
    options.requestDeadline = std::chrono::hours(1);
    Restart();
    std::vector<RawPeer> slow;
    for (int address = 2; address <= 5; ++address) {
        for (int i = 0; i < options.connectionsPerAddress; ++i) {
            slow.emplace_back(Loopback(address), server->Url()).Send(kHalfRequest);
        }
    }
    // This must be answered while the half requests of four addresses are all still open, so an
    // unfinished request must not occupy what others need.
    EXPECT_TRUE(Install("a").ServerInfo({}));
    // Address 2 already holds connectionsPerAddress connections, so this one is refused before it
    // has sent a single byte.
    RawPeer greedy(Loopback(2), server->Url());
    EXPECT_EQ(StatusOfRaw(greedy.Answer()), kTooManyAttempts);

    // Those that finish in the end are heard.
    slow.front().Send("st: plinthar\r\n\r\n");
    // The first half ended in "Ho", so the two parts join into a `Host: plinthar` header and the
    // blank line that ends the head.
    EXPECT_EQ(StatusOfRaw(slow.front().Answer()), kOk);
}

// The loop runs one time more than the address has places: with 2 places, the third round would
// get kTooManyAttempts if a timed-out request kept its place.
TEST_F(ServerTest, ARequestThatTakesTooLongIsTurnedAwayAndGivesBackItsPlace) {
    options.requestDeadline = std::chrono::milliseconds(250);
    options.connectionsPerAddress = 2;
    Restart();
    for (int i = 0; i <= options.connectionsPerAddress; ++i) {
        RawPeer slow(Loopback(2), server->Url());
        slow.Send(kHalfRequest);
        EXPECT_EQ(StatusOfRaw(slow.Answer()), kRequestTimeout) << i;
    }
    // A complete request from the same address shows that the timeouts left no penalty behind.
    RawPeer prompt(Loopback(2), server->Url());
    prompt.Send(RawRequest("GET", kServerInfoPath));
    EXPECT_EQ(StatusOfRaw(prompt.Answer()), kOk);
}

// One connection from address 2 and two from address 3 reach the cap of 3. The fourth comes from
// an address that already has its 2 seats, so it is refused for that reason and must not cost the
// oldest connection its place.
TEST_F(ServerTest, AtTheConnectionCapOnlyANewcomerWithASeatMakesRoom) {
    options.requestDeadline = std::chrono::hours(1);
    options.connectionsPerAddress = 2;
    options.mostConnections = 3;
    Restart();
    RawPeer oldest(Loopback(2), server->Url());
    oldest.Send(kHalfRequest);
    std::vector<RawPeer> crowd;
    for (int i = 0; i < options.connectionsPerAddress; ++i) {
        crowd.emplace_back(Loopback(3), server->Url()).Send(kHalfRequest);
    }
    // The crowd's address holds all its seats: coming again closes nobody else's.
    EXPECT_EQ(StatusOfRaw(RawPeer(Loopback(3), server->Url()).Answer()), kTooManyAttempts);
    // Finishing the oldest request proves that its connection was never closed to make room.
    oldest.Send("st: plinthar\r\n\r\n");
    EXPECT_EQ(StatusOfRaw(oldest.Answer()), kOk);
}

// The budget is 64 KiB. 40 KiB from one peer and 30 KiB from the other make 70 KiB, so one must
// go, and it is the larger. The 60 KiB body of the other then fits by itself, head included.
TEST_F(ServerTest, ManyLargeRequestsStillArrivingHoldOnlyTheirBudgetAndTheLargestGoes) {
    constexpr std::size_t kBody = 60 * 1024;
    options.heldBytes = 64 * 1024;
    Restart();
    const std::string put = RawRequest("PUT", "/v1/tree/UserData/someone", std::string(kBody, '1'));
    // The head ends with a blank line of four characters, so adding 4 gives the index of the first
    // byte of the body.
    const std::size_t bodyAt = put.find("\r\n\r\n") + 4;
    RawPeer larger(Loopback(2), server->Url()), smaller(Loopback(3), server->Url());
    larger.Send(put.substr(0, bodyAt + 40 * 1024));
    smaller.Send(put.substr(0, bodyAt + 30 * 1024));

    // The answer comes although this request never finished: its size so far is enough to have it
    // turned away.
    const std::string turnedAway = larger.Answer();
    EXPECT_EQ(StatusOfRaw(turnedAway), kUnavailable);
    EXPECT_THAT(BodyOfRaw(turnedAway), testing::HasSubstr("too busy"));
    EXPECT_TRUE(Install("a").ServerInfo({}));
    // The other is heard out.
    smaller.Send(put.substr(bodyAt + 30 * 1024));
    // The request carries no session, so 401 is the sign that it was read to its end and judged in
    // the ordinary way.
    EXPECT_EQ(StatusOfRaw(smaller.Answer()), kUnauthorized);
}

// With `Expect: 100-continue` a client sends its head and waits. A server that stayed silent until
// the body came would leave both sides waiting for each other.
TEST_F(ServerTest, ASenderThatWaitsToSendItsBodyIsToldToGoOn) {
    RawPeer peer(Loopback(2), server->Url());
    const std::string request =
        RawRequest("POST", "/v1/auth/identify", R"({"name":"Ada"})", "Expect: 100-continue\r\n");
    const std::size_t bodyAt = request.find("\r\n\r\n") + 4;
    peer.Send(request.substr(0, bodyAt));
    EXPECT_EQ(peer.Receive(), "HTTP/1.1 100 Continue\r\n\r\n");
    peer.Send(request.substr(bodyAt));
    // The complaint about the missing password shows that the late body was joined to its head and
    // parsed. The backslashes are part of the expected text, as the message is quoted inside a
    // JSON string.
    EXPECT_THAT(peer.Answer(), testing::HasSubstr(R"(\"password\" is missing.)"));
}

TEST_P(BackendTest, OnlyASessionSignsOutNestingStopsAt32AndCountriesAreUpperCase) {
    auto client = Install("a");
    // A forged token and no token at all must fail alike, so that signing out never succeeds
    // without a session.
    EXPECT_EQ(StatusOf(client.Revoke({{}, "forged"}, {})), kUnauthorized);
    EXPECT_EQ(StatusOf(client.Revoke({}, {})), kUnauthorized);

    ASSERT_TRUE(client.SignInAnonymously("deviceA", {}));
    const std::string save = "UserData/" + client.CurrentUser()->id;
    // nested(2) gives "[[1]]", so the depth counts the arrays around the number. The limit itself
    // is still accepted, and one level more is refused.
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_TRUE(client.WriteTree(save, nested(kMaxJsonDepth), {}));
    EXPECT_EQ(StatusOf(client.WriteTree(save, nested(kMaxJsonDepth + 1), {})), kBadRequest);
    EXPECT_EQ(StatusOf(client.WriteTree(save, "[" + nested(kMaxJsonDepth) + "]", {})), kBadRequest);

    // The country goes in as "de" and comes out as "DE", and the board is found by either
    // spelling. Ranks start at 0, so the single player has rank 0.
    ASSERT_TRUE(client.PostScore("deviceA", 3, {"Ada", "de", "fox"}, {}));
    for (const char* board : {"Country_DE", "Country_de"}) {
        const auto rows = *client.Top(board, "1", {});
        ASSERT_EQ(rows.size(), 1u) << board;
        EXPECT_EQ(rows[0].countryCode, "DE");
        EXPECT_EQ(client.OwnRank(board, "deviceA", {})->rank, 0) << board;
    }
}

TEST_P(BackendTest, TheNameThatSignsInIsNeverShown) {
    auto client = Install("a");
    // The first round creates the account and the second signs in to it. Both paths must leave the
    // full name empty, as showing it would give away half of the credentials.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client.Identify("Ada", kPassword, {})->fullName, "") << i;
}

TEST_F(ServerTest, EachPlayerIsPlacedByTheirAddressAndOnlyTheProxySpeaksForOthers) {
    options.countryDatabase = folder.Path() / "countries.mmdb";
    WriteCountries(options.countryDatabase, {{"127.0.0.2/32", "DE"}, {"127.0.0.3/32", "fr"}});
    // This is the country of an address that the database does not list. It is given in lower case
    // to check that it is changed to upper case too, as is "fr" above.
    options.country = "se";
    options.trustedProxy = "127.0.0.4/31";
    Restart();
    struct Case {
        int from;
        const char* forwardedFor;
        const char* country;
    };
    const Case cases[] = {
        {2, "", "DE"},
        {3, "", "FR"},
        {1, "", "SE"},
        {6, "127.0.0.2", "SE"},
        {4, "127.0.0.2, 127.0.0.3", "FR"},
        {5, "127.0.0.2", "DE"},
        {4, "", "SE"},
        {4, "127.0.0.2, nonsense", nullptr},
    };
    for (const Case& each : cases) {
        RawPeer peer(Loopback(each.from), server->Url());
        // An empty string means that the header is left out altogether, not that it is sent with
        // no value.
        const std::string forwarded =
            *each.forwardedFor ? fmt::format("X-Forwarded-For: {}\r\n", each.forwardedFor) : "";
        peer.Send(RawRequest("GET", kServerInfoPath, "", forwarded));
        const std::string answer = peer.Answer();
        if (!each.country) {
            EXPECT_EQ(StatusOfRaw(answer), kBadRequest) << each.forwardedFor;
            continue;
        }
        EXPECT_EQ(Json::parse(BodyOfRaw(answer))["country"], each.country)
            << each.from << " " << each.forwardedFor;
    }
}

TEST_F(ServerTest, ATrustedProxyIsAnAddressOrANetworkAndEachClientBehindItHoldsItsOwnSeats) {
    // In turn: a name, a prefix longer than the 32 bits of IPv4, a slash with no length, a prefix
    // longer than the 128 bits of IPv6, and a trailing space. Each must stop the start, so that a
    // mistyped setting is noticed at once.
    for (const char* bad : {"localhost", "127.0.0.1/33", "127.0.0.1/", "::1/129", "127.0.0.1 "}) {
        options.trustedProxy = bad;
        EXPECT_THROW(Restart(), std::runtime_error) << bad;
    }
    options.trustedProxy = "::ffff:127.0.0.4";
    options.requestDeadline = std::chrono::hours(1);
    Restart();
    // Each sends its head, and holds back the last of its body.
    const auto through = [&](const char* client) {
        RawPeer peer(Loopback(4), server->Url());
        const std::string put = RawRequest("PUT", "/v1/tree/UserData/someone", "12",
                                           fmt::format("X-Forwarded-For: {}\r\n", client));
        // A request that lacks one byte stays open and so keeps its seat until the test lets it
        // finish.
        peer.Send(put.substr(0, put.size() - 1));
        return peer;
    };
    std::vector<RawPeer> held;
    // The vector keeps the connections open. If the peers were destroyed in the loop, their seats
    // would come free and the next client would be let in.
    for (int i = 0; i < options.connectionsPerAddress; ++i) held.push_back(through("10.0.0.1"));
    EXPECT_EQ(StatusOfRaw(through("10.0.0.1").Answer()), kTooManyAttempts);
    // This comes from the same proxy address as the full set above, so it gets in only if seats
    // are counted by the forwarded address.
    RawPeer other = through("10.0.0.2");
    other.Send("2");
    EXPECT_EQ(StatusOfRaw(other.Answer()), kUnauthorized);
}

TEST_F(ServerTest, BehindATrustedProxyTheBudgetTakesFromTheClientThatHoldsTheMostCountingANetworkAsOne) {
    constexpr std::size_t kPart = 12 * 1024;
    options.trustedProxy = "127.0.0.4";
    options.requestDeadline = std::chrono::hours(1);
    options.heldBytes = 2 * kPart + kPart / 2;
    Restart();
    // Each sends its head and part of its body.
    const auto through = [&](const char* client, std::size_t part) {
        RawPeer peer(Loopback(4), server->Url());
        // The full body is 24 KiB and no peer sends more than 13.5 KiB of it, so none of these
        // requests completes and they all go on counting as held.
        const std::string put = RawRequest("PUT", "/v1/tree/UserData/someone", std::string(2 * kPart, '1'),
                                           fmt::format("X-Forwarded-For: {}\r\n", client));
        peer.Send(put.substr(0, put.find("\r\n\r\n") + 4 + part));
        return peer;
    };
    // Two addresses of one network hold more than the one address that holds the most alone.
    RawPeer first = through("2001:db8:1::1", kPart);
    RawPeer second = through("2001:db8:1::2", kPart);
    RawPeer other = through("10.0.0.2", kPart + kPart / 8);
    constexpr int kPatienceMilliseconds = 60'000;
    pollfd turnedAway{first.Socket(), POLLIN, 0};
    // poll() returns as soon as the socket has something to read. The long limit is there to turn
    // a hang into a failure.
    ASSERT_EQ(poll(&turnedAway, 1, kPatienceMilliseconds), 1);
    EXPECT_EQ(StatusOfRaw(first.Answer()), kUnavailable);
    // Once a later request has been heard, the others are known to be still waiting.
    EXPECT_TRUE(Install("a").ServerInfo({}));
    std::vector<pollfd> answered{{second.Socket(), POLLIN, 0}, {other.Socket(), POLLIN, 0}};
    // A timeout of 0 looks without waiting. A result of 0 means that neither peer has been
    // answered or cut off.
    EXPECT_EQ(poll(answered.data(), answered.size(), 0), 0);
}

// The budget holds three and a half bodies. Four whole requests that no worker can take yet go
// over it, so one is turned away and three stay.
TEST_F(ServerTest, WholeRequestsWaitingForAWorkerCountInTheBudget) {
    constexpr int kWorkers = 8;
    constexpr std::size_t kBody = 60 * 1024;
    options.configFile = folder.Path() / "config.json";
    // The server has to start with a readable file. The pipe takes its place afterwards, or the
    // start itself might block on it.
    std::ofstream(options.configFile) << "{}";
    options.heldBytes = 3 * kBody + kBody / 2;
    Restart();
    // Every worker waits to read the configuration, until something writes to it.
    std::filesystem::remove(options.configFile);
    // Opening a named pipe for reading blocks until someone opens it for writing, which is what
    // holds the workers.
    ASSERT_EQ(mkfifo(options.configFile.c_str(), 0600), 0);
    // A writer that comes and goes lets every reader go on, also when the test ends early.
    struct Writer {
        // The local is destroyed when the test body ends, before the fixture goes, so no worker is
        // left blocked on the pipe while the server shuts down.
        ~Writer() { Pass(); }
        // On Linux, opening a pipe with O_RDWR does not block even if nobody reads. It wakes the
        // waiting readers, and the close then gives them an end of file.
        void Pass() const { close(open(file.c_str(), O_RDWR)); }
        std::filesystem::path file;
    } writer{options.configFile};
    std::vector<RawPeer> reading;
    for (int i = 0; i < kWorkers; ++i) {
        // Each reader and each sender below has its own address, so the share of connections per
        // address plays no part.
        reading.emplace_back(Loopback(10 + i), server->Url()).Send(RawRequest("GET", "/v1/config"));
    }
    std::vector<RawPeer> putting;
    const std::string put = RawRequest("PUT", "/v1/tree/UserData/someone", std::string(kBody, '1'));
    for (int i = 0; i < 4; ++i) putting.emplace_back(Loopback(20 + i), server->Url()).Send(put);
    // One is answered at once, while the workers are still held.
    constexpr int kPatienceMilliseconds = 60'000;
    std::vector<pollfd> answering;
    for (const RawPeer& each : putting) answering.push_back({each.Socket(), POLLIN, 0});
    // poll() returns the number of sockets that are ready, so 1 means that one request was
    // answered and the other three were not yet.
    ASSERT_EQ(poll(answering.data(), answering.size(), kPatienceMilliseconds), 1);
    const auto first = std::ranges::find_if(answering, [](const pollfd& each) { return each.revents != 0; });
    const std::string turnedAway = putting[first - answering.begin()].Answer();
    EXPECT_EQ(StatusOfRaw(turnedAway), kUnavailable);
    EXPECT_THAT(turnedAway, testing::HasSubstr("Retry-After: 1\r\n"));

    writer.Pass();
    int unauthorized = 0;
    // The peer that was already turned away is asked again and adds nothing, which leaves 3 of the
    // 4.
    for (RawPeer& each : putting) unauthorized += StatusOfRaw(each.Answer()) == kUnauthorized;
    EXPECT_EQ(unauthorized, 3);
}

// Push() gives back nothing when the newcomer is simply taken in, and otherwise the connection
// that has to go. Pop() chooses by what a client has sent and how often it was served, not by
// arrival alone.
TEST(Backlog, AClientThatHasSentLittleWaitsForFewAndTheGreediestGivesWayWhenItIsFull) {
    const auto seats = std::make_shared<Seats>(100);
    const auto from = [&](const char* client, std::size_t bytes) {
        // The socket is real but never connected. The byte count set below is what tells a light
        // client from a heavy one, and 100 seats are more than the test needs.
        Connection connection(socket(AF_INET, SOCK_STREAM, 0), client, 0, seats);
        connection.bytes.assign(bytes, 'x');
        return connection;
    };
    Backlog backlog(5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(backlog.Push(from("10.0.0.1", 500'000)));
    EXPECT_FALSE(backlog.Push(from("10.0.0.2", 500'000)));
    EXPECT_FALSE(backlog.Push(from("10.0.0.3", 100)));
    // Full: a newcomer pushes out the greediest's newest, unless it is the greediest.
    EXPECT_EQ(backlog.Push(from("10.0.0.4", 100))->ClientKey(), "10.0.0.1");
    EXPECT_EQ(backlog.Push(from("10.0.0.1", 100))->ClientKey(), "10.0.0.1");
    std::vector<std::string> served;
    const std::stop_source stop;
    // The backlog holds exactly five connections, so none of these calls has to wait, and the stop
    // token is never triggered.
    for (int i = 0; i < 5; ++i) served.push_back(backlog.Pop(stop.get_token())->ClientKey());
    EXPECT_THAT(served, testing::ElementsAre("10.0.0.3", "10.0.0.4", "10.0.0.1", "10.0.0.2", "10.0.0.1"));
}

TEST_F(ServerTest, AFaultThatComesAgainAndAgainIsLoggedOnceASecondWithItsCount) {
    std::mutex mutex;
    std::vector<std::string> logged;
    options.onError = [&](std::string_view line) {
        // The server reports errors from its own threads, so the list needs a lock.
        const std::scoped_lock lock(mutex);
        logged.emplace_back(line);
    };
    Restart();
    const auto database = Database::Open(options);
    // Without its table the query behind Top() fails each time in the same way, which gives a
    // fault that can be repeated at will.
    database->Transact([&] { database->Query("DROP TABLE scores"); });
    auto client = Install("a");
    for (int i = 0; i < 100; ++i) EXPECT_EQ(StatusOf(client.Top("Global", "1", {})), kServerError);
    ASSERT_EQ(logged.size(), 1u);
    // The first failure was logged and the next 99 were only counted. One second later the 101st
    // is logged, and it makes the count 100, as the first line is not counted again.
    seconds += 1;
    EXPECT_EQ(StatusOf(client.Top("Global", "1", {})), kServerError);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[1], logged[0] + " (100 times)");
}

TEST_F(ServerTest, ADamagedCountryDatabaseStopsTheStartAndSaysWhy) {
    options.countryDatabase = folder.Path() / "countries.mmdb";
    WriteCountries(options.countryDatabase, {{"127.0.0.2/32", "DE"}});
    std::ifstream stream(options.countryDatabase);
    const std::string whole(std::istreambuf_iterator<char>(stream), {});
    std::string scrambled = whole;
    // This keeps the length of the file but overwrites its first half, so a check of the size
    // alone would not notice. The other two cases are a file cut short and one in another format.
    std::fill_n(scrambled.begin(), scrambled.size() / 2, '\xff');

    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), scrambled, std::string("{}")}) {
        // The temporary stream is closed at the end of this statement, so the damaged bytes are on
        // disk before the server reads them.
        std::ofstream(options.countryDatabase) << damaged;
        try {
            Restart();
            // Reached only if the server started in spite of the damage. The size tells which of
            // the three cases it was.
            ADD_FAILURE() << damaged.size();
        } catch (const std::exception& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr("cannot read the country database"));
        }
    }
}

/// A POST from one of the loopback addresses: its status, and its answer's JSON.
std::pair<int, Json> PostFrom(int from, const std::string& url, std::string_view path, const Json& body) {
    RawPeer peer(Loopback(from), url);
    peer.Send(RawRequest("POST", path, body.dump(), "Content-Type: application/json\r\n"));
    const std::string answer = peer.Answer();
    // With exceptions turned off, a body that is not JSON gives a discarded value, so a test can
    // still compare the status.
    return {StatusOfRaw(answer), Json::parse(BodyOfRaw(answer), nullptr, false)};
}

TEST_P(BackendTest, AFloodFromOneAddressIsCutOffStoresNothingAndSparesTheOthers) {
    // Three separate counts are kept for an address, and the test uses up each in turn.
    options.perAddress = {.signUps = 2, .signIns = 3, .newGuests = 2};
    Restart();
    const auto guest = [&](int from, const std::string& device) {
        return PostFrom(from, server->Url(), "/v1/auth/anonymous",
                        {{"deviceId", device}, {"secret", std::string(32, 's')}})
            .first;
    };
    const auto identify = [&](int from, const std::string& name) {
        return PostFrom(from, server->Url(), "/v1/auth/identify", {{"name", name}, {"password", kPassword}})
            .first;
    };
    // Counts the rows through a connection of its own, so that the check does not rely on what the
    // server says.
    const auto users = [&] {
        const auto database = Database::Open(options);
        return database->Transact(
            [&] { return database->Query("SELECT count(*) FROM users")[0].Integer(0); });
    };

    EXPECT_EQ(guest(2, "g1"), kOk);
    EXPECT_EQ(guest(2, "g2"), kOk);
    EXPECT_EQ(guest(2, "g3"), kTooManyAttempts);
    EXPECT_EQ(guest(2, "g1"), kOk);  // Not new.
    EXPECT_EQ(identify(2, "Ada"), kOk);
    EXPECT_EQ(identify(2, "Bea"), kOk);
    // Ada and Bea used up the two sign-ups, so a third new name is refused.
    EXPECT_EQ(identify(2, "Cy"), kTooManyAttempts);
    // Three sign-ins still pass after two sign-ups, so creating an account does not use up a
    // sign-in.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(identify(2, "Ada"), kOk) << i;
    EXPECT_EQ(identify(2, "Ada"), kTooManyAttempts);
    // These are g1, g2, Ada and Bea. The refused g3 and Cy must not have left a row behind.
    EXPECT_EQ(users(), 4);

    EXPECT_EQ(guest(3, "g3"), kOk);
    EXPECT_EQ(identify(3, "Cy"), kOk);
    EXPECT_EQ(identify(3, "Ada"), kOk);
    // After an hour the same address may create guests and sign in again.
    seconds += 60 * 60;
    EXPECT_EQ(guest(2, "g4"), kOk);
    EXPECT_EQ(identify(2, "Ada"), kOk);
}

TEST_P(BackendTest, AFloodOfSignInsFromManyAddressesIsToldToWaitAndHoldsUpNothingElse) {
    ASSERT_TRUE(Install("a").Identify("Ada", kPassword, {}));
    // With one sign-in per address, the last check can tell whether a refused attempt was counted.
    // The account is created before this limit applies.
    options.perAddress.signIns = 1;
    Restart();
    const auto identify = [&](int from) {
        return PostFrom(from, server->Url(), "/v1/auth/identify", {{"name", "Ada"}, {"password", kPassword}})
            .first;
    };
    // Every hash is under way, and as many sign-ins as may wait for one are waiting.
    std::optional<Secrets::HashingTurn> hashing[Secrets::kHashesAtOnce];
    // Each emplace() takes one hashing turn and keeps it until reset(), so no sign-in can begin to
    // hash.
    for (auto& each : hashing) each.emplace();
    std::vector<std::future<int>> waiting;
    // Each waiting sign-in needs an address of its own because of the limit of one. They start at
    // 3, which leaves address 2 unused for the check below.
    for (int from = 3; std::ssize(waiting) < Secrets::kMostHashingTurns - Secrets::kHashesAtOnce; ++from)
        waiting.push_back(std::async(std::launch::async, identify, from));
    while (Secrets::HashingTurnsTaken() < Secrets::kMostHashingTurns) std::this_thread::yield();

    // All turns are known to be taken by now, so this attempt must be refused at once instead of
    // joining the queue.
    EXPECT_EQ(identify(2), kUnavailable);
    EXPECT_TRUE(Install("b").ServerInfo({}));
    // The turns have to be given back before the futures are read, or get() would wait for ever on
    // sign-ins that cannot hash.
    for (auto& each : hashing) each.reset();
    for (auto& each : waiting) EXPECT_EQ(each.get(), kOk);
    EXPECT_EQ(identify(2), kOk);  // The one turned away was not counted.
}

TEST_P(BackendTest, RightPasswordsAtOnceAllGetIn) {
    ASSERT_TRUE(Install("a").Identify("Ada", kPassword, {}));
    // Sign-ins under way side by side, as through several processes, are no wrong guesses.
    const auto database = Database::Open(options);
    Throttle throttle(*database, options.perAddress);
    // Admits four attempts without reporting the outcome of any. Three wrong guesses are enough to
    // make an address wait, so attempts still under way must not be counted as wrong.
    for (int i = 0; i < 4; ++i)
        EXPECT_NO_THROW(database->Transact([&] { throttle.Admit("user-a", "127.0.0.1", seconds); })) << i;

    // More than there is room to hash are told to come back, and do.
    std::vector<std::future<int>> signIns;
    // Twice as many sign-ins as there are turns. Each has its own install name, so they do not
    // share a stored session.
    for (int i = 0; i < 2 * Secrets::kMostHashingTurns; ++i) {
        signIns.push_back(std::async(std::launch::async, [this, i] {
            return StatusOf(Install(fmt::format("i{}", i)).Identify("Ada", kPassword, {}));
        }));
    }
    for (auto& each : signIns) EXPECT_EQ(each.get(), kOk);
}

// Wrong guesses are counted for the account and the address together: address 2 is locked out even
// with the right password, while address 3 gets in.
TEST_P(BackendTest, WrongPasswordsFromOneAddressNeverKeepTheOwnerOutButStaySlow) {
    ASSERT_TRUE(Install("a").Identify("Ada", kPassword, {}));
    const auto guess = [&](int from, const char* password) {
        return PostFrom(from, server->Url(), "/v1/auth/identify", {{"name", "Ada"}, {"password", password}})
            .first;
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(guess(2, "a wrong guess"), kForbidden) << i;
    EXPECT_EQ(guess(2, kPassword), kTooManyAttempts);
    EXPECT_EQ(guess(3, kPassword), kOk);
    EXPECT_EQ(guess(3, "a wrong guess"), kForbidden);

    // Five seconds are enough after the third wrong guess. The fourth lengthens the wait: 9
    // seconds are too few and 10 suffice.
    seconds += 5;
    EXPECT_EQ(guess(2, "a wrong guess"), kForbidden);
    seconds += 9;
    EXPECT_EQ(guess(2, "a wrong guess"), kTooManyAttempts);
    seconds += 1;
    EXPECT_EQ(guess(2, kPassword), kOk);
    // The success just before cleared the count, so one wrong guess no longer delays the right
    // password that follows.
    EXPECT_EQ(guess(2, "a wrong guess"), kForbidden);
    EXPECT_EQ(guess(2, kPassword), kOk);
}

/// What an install keeps of its sign-in.
Json Kept(const std::filesystem::path& folder) {
    // Returns the content of the first file found, so it suits a folder that holds a single one.
    // An empty folder gives a JSON null.
    for (const auto& file : std::filesystem::directory_iterator(folder))
        return Json::parse(std::ifstream(file.path()));
    return nullptr;
}

TEST_P(BackendTest, SessionsEndUnusedAndTheInstallRenewsThemUnasked) {
    constexpr int kDay = 24 * 60 * 60;
    auto guest = Install("g"), account = Install("a");
    const std::string guestId = guest.SignInAnonymously("deviceG", {})->id;
    const std::string accountId = SignIn(account, "Ada");
    // The first credentials are noted here, so that later checks can tell whether the install
    // replaced them and whether the old ones still work.
    const std::string guestToken = Kept(folder.Path() / "g")["token"];
    const std::string firstRenewal = Kept(folder.Path() / "a")["renewal"];

    seconds += 29 * kDay;
    // Using the session on day 29 extends it. On day 58 it is therefore 29 days unused, and the
    // token is still the same.
    ASSERT_TRUE(guest.WriteTree("UserData/" + guestId, "1", {}));
    seconds += 29 * kDay;
    EXPECT_EQ(Kept(folder.Path() / "g")["token"], guestToken);
    ASSERT_TRUE(guest.ReadTree("UserData/" + guestId, {}));
    // The account was last used on day 0, so its session has ended by day 58. The read succeeds
    // because the install renews the session by itself.
    EXPECT_TRUE(account.ReadTree("UserData/" + accountId, {}));
    EXPECT_EQ(account.CurrentUser(), (BackendUser{accountId, false}));
    EXPECT_NE(Kept(folder.Path() / "a")["renewal"], firstRenewal);
    // A renewal credential works once: the install has spent this one, and a copy of it gets
    // nothing.
    EXPECT_EQ(PostFrom(1, server->Url(), "/v1/auth/renew", {{"renewal", firstRenewal}}).first, kForbidden);

    seconds += 31 * kDay;
    // Sends the old token directly, past the install, which would have replaced it. This shows
    // that the server itself ended the session after 31 days.
    const HttpExchange stale{"GET", "/v1/tree/UserData/" + guestId, "", guestToken};
    EXPECT_EQ(StatusOf(stale.Run(server->Url(), {})), kUnauthorized);
    EXPECT_EQ(*guest.ReadTree("UserData/" + guestId, {}), "1");
    EXPECT_EQ(guest.CurrentUser(), (BackendUser{guestId, true, "deviceG"}));
    EXPECT_NE(Kept(folder.Path() / "g")["token"], guestToken);

    // A credential unused for a year renews nothing, and the install is signed out as after any 401.
    seconds += 365 * kDay;
    EXPECT_EQ(StatusOf(account.ReadTree("UserData/" + accountId, {})), kUnauthorized);
    EXPECT_FALSE(account.CurrentUser());
}

}  // namespace
