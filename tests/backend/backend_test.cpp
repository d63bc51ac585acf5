/*
 * Drives running backends over HTTP through their client and checks what players see: sessions,
 * saves, boards, paid grants, and the making and upgrading of the store. The parameterised tests
 * start from a fresh server on the store under test. An install is a folder of credentials, so two
 * clients on one folder act as the same player, and a second server on the same options shares the
 * first one's store. Where a state or a race cannot be reached through the client, a test sends a
 * raw exchange or opens the database itself. Time moves when a test adds to the fixture's clock,
 * and threads that must collide meet at a latch.
 */
#include <atomic>
#include <fstream>
#include <future>
#include <latch>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "backend/backend_fixture.h"
#include "backend/boards.h"
#include "backend/database.h"
#include "backend/grants.h"
#include "backend/saves.h"
#include "backend/secrets.h"
#include "services/backend/http_exchange.h"
#include "support/tcp_relay.h"

namespace {

namespace fs = std::filesystem;
using namespace backend_test;

/// The grant of a purchase numbered n, at its longest.
Json GrantOf(const std::string& account, int n) {
    const Json goods{{"coins", 10'000'000}, {"hammers", 100'000}, {"colors", 100'000},
                     {"pass", true},        {"noAds", true},      {"season", 202504}};
    // The id is n in hexadecimal, padded with zeros to 64 digits: 10 gives 63 zeros and an "a".
    // Different numbers therefore give different purchases of the same length.
    return {{"userId", account},
            {"id", fmt::format("{:064x}", n)},
            {"product", std::string(64, 'p')},
            {"goods", goods}};
}

// The second client is given no password: it finds the session in folder "a", and the restarted
// server still honours it from its store. The save comes back with "z" before "a", so the order of
// the keys is kept too.
TEST_P(BackendTest, SignInAndSaveOutliveBothEndsAndSecretsStayPrivate) {
    auto first = Install("a");
    const std::string save = "UserData/" + SignIn(first, "Ada");
    EXPECT_EQ(*first.ReadTree(save + "/Meta", {}), std::nullopt);
    ASSERT_TRUE(first.WriteTree(save, R"({"Meta":{"z":1,"a":2.5},"Data":{}})", {}));

    Restart();
    auto again = Install("a");
    EXPECT_EQ(*again.ReadTree(save + "/Meta", {}), R"({"z":1,"a":2.5})");
    // The same folder yields no user to a client of another address, so a session is not offered
    // to a server it does not belong to.
    EXPECT_FALSE(BackendClient({"http://elsewhere:1", folder.Path() / "a"}).CurrentUser());

    // Signing out clears the install but hands back the session. The test needs its token twice
    // more: to look for it in the files, and to revoke it at the server.
    const BackendSession session = *again.SignOut();
    EXPECT_FALSE(Install("a").CurrentUser());
    for (const auto& file : fs::recursive_directory_iterator(folder.Path())) {
        if (file.is_directory()) continue;
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        std::ifstream stream(file.path());
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(bytes.find(kPassword), bytes.npos);
        EXPECT_EQ(bytes.find(session.token), bytes.npos);
    }
    ASSERT_TRUE(again.Revoke(session, {}));
    // Sent raw with the old token, because the client has already forgotten the session and would
    // not send it.
    EXPECT_EQ(StatusOf(HttpExchange{"GET", "/v1/tree/" + save, "", session.token}.Run(server->Url(), {})),
              kUnauthorized);
}

// Both identities are issued at the same moment. One is used up at once to show that it serves a
// single sign-in; the other is left unused, so that age alone can be the reason for its refusal
// later.
TEST_P(BackendTest, GuessesAreSlowedAndIdentitiesAreShortLived) {
    auto client = Install("a");
    const std::string spent = client.Identify("Ada", kPassword, {})->token;
    const std::string stale = client.Identify("Ada", kPassword, {})->token;
    EXPECT_TRUE(client.SignInWithIdentity(spent, {}));
    EXPECT_EQ(StatusOf(client.SignInWithIdentity(spent, {})), kForbidden);

    // The three spellings count as one name: together they use up its attempts, so that even the
    // right password is then turned away.
    for (const char* name : {"Ada", "ADA", " ada "})
        EXPECT_EQ(StatusOf(client.Identify(name, "a wrong guess", {})), kForbidden);
    EXPECT_EQ(StatusOf(client.Identify("Ada", kPassword, {})), kTooManyAttempts);
    // One step of the clock serves two checks: after 300 seconds the unused identity has expired,
    // and the name may be tried again.
    seconds += 300;
    EXPECT_EQ(StatusOf(client.SignInWithIdentity(stale, {})), kForbidden);
    EXPECT_TRUE(client.Identify("ada", kPassword, {}));
}

TEST_P(BackendTest, PlayersReachOnlyTheirOwnAndDeletionTakesAllOfIt) {
    auto ada = Install("a"), eve = Install("e");
    ASSERT_TRUE(ada.SignInAnonymously("deviceA", {}));
    const std::string id = SignIn(ada, "Ada");
    ASSERT_TRUE(ada.PostScore(id, 5, {"Ada", "DE", "fox"}, {}));
    ASSERT_TRUE(ada.WriteTree("UserData/" + id, "1", {}));

    // Eve has no session yet, hence unauthorized. Once she has signed in as a guest, the same read
    // is forbidden: the server then knows who asks, and that the save is another's.
    EXPECT_EQ(StatusOf(eve.ReadTree("UserData/" + id, {})), kUnauthorized);
    // The device id alone does not let another install in as that guest, and an account's id is
    // not accepted as a device id at all.
    EXPECT_EQ(StatusOf(eve.SignInAnonymously("deviceA", {})), kForbidden);
    EXPECT_EQ(StatusOf(eve.SignInAnonymously(id, {})), kBadRequest);
    ASSERT_TRUE(eve.SignInAnonymously("deviceE", {}));
    EXPECT_EQ(StatusOf(eve.ReadTree("UserData/" + id, {})), kForbidden);
    EXPECT_EQ(StatusOf(eve.WriteTree("UserData/" + id, "2", {})), kForbidden);
    EXPECT_EQ(StatusOf(eve.PostScore(id, 9, {}, {})), kForbidden);
    EXPECT_EQ(StatusOf(eve.DeleteAccount(id, {})), kForbidden);

    ASSERT_TRUE(ada.DeleteAccount(id, {}));
    EXPECT_TRUE(eve.Top("Global", "1", {})->empty());
    // The deletion ended Ada's session as well. Her client drops its user, yet the install can go
    // on as a guest.
    EXPECT_EQ(StatusOf(ada.ReadTree("UserData/" + id, {})), kUnauthorized);
    EXPECT_FALSE(ada.CurrentUser());
    EXPECT_TRUE(ada.SignInAnonymously("deviceA", {}));
}

// The name that is posted holds a quote and an SQL comment mark, so a query that pasted it into
// its text would break here.
TEST_P(BackendTest, BoardsKeepTheBestAndRanksAgreeWithTheTopList) {
    const auto post = [&](const std::string& id, int score, const std::string& country) {
        auto client = Install(id);
        ASSERT_TRUE(client.SignInAnonymously(id, {}));
        ASSERT_TRUE(client.PostScore(id, score, {"'); --" + country, country, "fox"}, {}));
    };
    // Scores run 0, 1, 2, 0, 1, 2 and so on for one player more than the top list holds. That
    // leaves the Global list full with one player off it, and fills Country_DE exactly once p2 has
    // moved to FR.
    for (int i = 0; i <= kTopCount; ++i) post("p" + std::to_string(i), i % 3, "DE");
    post("p0", 2, "DE");
    // A lower score does not replace p2's 2, but the country and the name that come with it do. So
    // p2 leaves Country_DE and still leads Global.
    post("p2", 0, "FR");

    auto client = Install("p2");
    const auto expectRanksAgree = [&] {
        for (const auto& [board, size] : {std::pair{"Global", 50},
                                          {"Country_DE", 50},
                                          {"Country_de", 50},
                                          {"Country_FR", 1},
                                          {"Country_", 0}}) {
            const auto rows = *client.Top(board, "1", {});
            ASSERT_EQ(std::ssize(rows), size) << board;
            // Ranks count from 0, so the player in row i must be told rank i. Each player's folder
            // has the same name as its device id, which is why the id of a row is enough to open
            // its install.
            for (int i = 0; i < size; ++i)
                EXPECT_EQ(Install(rows[i].id).OwnRank(board, rows[i].id, {})->rank, i) << board;
        }
    };
    expectRanksAgree();
    // Arrivals far apart, as over a long time, fall into many of the stretches that are counted together.
    const auto database = Database::Open(options);
    // Multiplying by a constant leaves the order of arrival as it was, so the same lists and ranks
    // must come out after it.
    database->Transact([&] { database->Query("UPDATE scores SET arrival = arrival * 3001"); });
    expectRanksAgree();
    const auto rows = *client.Top("Global", "1", {});
    EXPECT_EQ(std::tie(rows[0].id, rows[0].value, rows[0].name), std::make_tuple("p2", 2, "'); --FR"));
    // Players 2, 5, 8 and so on up to 50 reached 2 in the first pass, which makes 17 of them, in
    // rows 0 to 16. p0 got its 2 afterwards and so comes next, in row 17.
    EXPECT_EQ(rows[17].id, "p0");
    // A player who has no row on a known board gets -1 and no failure; a board that does not exist
    // is declined.
    EXPECT_EQ(client.OwnRank("Country_DE", "p2", {})->rank, -1);
    EXPECT_EQ(client.OwnRank("Moon", "p2", {}).Failure().kind, Kind::Declined);
    EXPECT_EQ(StatusOf(client.Top("../../config?", "1", {})), kNotFound);
}

TEST_P(BackendTest, AGuestWhoSignsInHandsItsPlaceOnTheBoardsToTheAccount) {
    // Maps ids to readable names, since the id of an account is not known beforehand. A row then
    // reads as player, score and posted name, and the posted name shows whose post the row came
    // from.
    std::map<std::string, std::string> names;
    auto ada = Install("a"), bo = Install("b"), cy = Install("c");
    const auto playAsGuest = [&](BackendClient& client, const std::string& device, int score) {
        ASSERT_TRUE(client.SignInAnonymously(device, {}));
        names[device] = device;
        ASSERT_TRUE(client.PostScore(device, score, {device, "DE", "fox"}, {}));
    };
    const auto signIn = [&](BackendClient& client, const std::string& account) {
        names[SignIn(client, account)] = account;
    };
    const auto board = [&](const std::string& name) {
        std::vector<std::string> rows;
        const auto top = ada.Top(name, "1", {});
        for (const BoardRow& row : *top)
            rows.push_back(fmt::format("{} {} {}", names[row.id], row.value, row.name));
        return rows;
    };
    const auto expectBoards = [&](const std::vector<std::string>& rows) {
        EXPECT_EQ(board("Global"), rows);
        EXPECT_EQ(board("Country_DE"), rows);
    };

    playAsGuest(ada, "deviceA", 7);
    playAsGuest(bo, "deviceB", 7);
    playAsGuest(cy, "deviceC", 9);
    // A row keeps the place where its value was reached first.
    signIn(ada, "Ada");
    // The account takes over the guest's row as it stood: value, posted name and arrival. It
    // therefore stays ahead of deviceB, which reached the same 7 later.
    expectBoards({"deviceC 9 deviceC", "Ada 7 deviceA", "deviceB 7 deviceB"});
    EXPECT_EQ(ada.OwnRank("Country_DE", ada.CurrentUser()->id, {})->rank, 1);
    EXPECT_EQ(bo.OwnRank("Global", "deviceB", {})->rank, 2);
    // The account holds 7 and this guest brings 9, so the guest's row replaces the account's and
    // two rows become one. The post of 8 that follows leaves the 9 alone but updates the name.
    signIn(cy, "Ada");
    expectBoards({"Ada 9 deviceC", "deviceB 7 deviceB"});
    ASSERT_TRUE(cy.PostScore(cy.CurrentUser()->id, 8, {"Ada", "DE", "owl"}, {}));
    expectBoards({"Ada 9 Ada", "deviceB 7 deviceB"});

    // Another install cannot take a guest's place, but signs in all the same.
    const Json forged{{"identityToken", bo.Identify("Eve", kPassword, {})->token},
                      {"guest", {{"deviceId", "deviceB"}, {"secret", std::string(32, 'x')}}}};
    // Built by hand, because bo's own client would send the secret that really belongs to deviceB.
    // The sign-in succeeds, but the board must still show deviceB in its own right.
    const HttpExchange forgery{"POST", "/v1/auth/session", forged.dump()};
    EXPECT_TRUE(forgery.Run(server->Url(), {}));
    const std::string malformed = R"({"identityToken":"x","guest":7})";
    const HttpExchange garbled{"POST", "/v1/auth/session", malformed};
    EXPECT_EQ(StatusOf(garbled.Run(server->Url(), {})), kBadRequest);
    expectBoards({"Ada 9 Ada", "deviceB 7 deviceB"});

    // A better account keeps its row. The guest stays a player of its own: its save is its own, and its
    // next post puts it on the boards again.
    const std::string save = "UserData/" + bo.CurrentUser()->id;
    ASSERT_TRUE(bo.WriteTree(save, "1", {}));
    // Here the account's 9 beats the guest's 7: the account's row stays as it is and the guest's
    // row goes.
    signIn(bo, "Ada");
    expectBoards({"Ada 9 Ada"});
    bo.SignOut();
    ASSERT_TRUE(bo.SignInAnonymously("deviceB", {}));
    EXPECT_EQ(*bo.ReadTree(save, {}), "1");
    ASSERT_TRUE(bo.PostScore("deviceB", 3, {"deviceB", "DE", "fox"}, {}));
    // The new 3 is shown although deviceB once had 7, so the old row was really removed and not
    // just hidden.
    expectBoards({"Ada 9 Ada", "deviceB 3 deviceB"});
}

// As when the account is deleted after a request of its was let in, before the request stores its change.
TEST_P(BackendTest, AChangeForAnAccountThatHasJustGoneIsRefusedAsSignedOut) {
    // The changes are called directly on the store, for a player who was never added. This passes
    // by the check of the session, so the refusal has to come from the step that stores the
    // change.
    const auto database = Database::Open(options);
    const Caller gone{"user-gone", "user-gone"};
    const Json post = {{"userId", gone.playerId},
                       {"score", 5U},
                       {"meta", {{"Name", "Ada"}, {"CountryCode", "DE"}, {"Avatar", ""}}}};
    const std::function<void()> changes[] = {
        [&] { Boards::Post(*database, gone, post); },
        [&] { Saves::Write(*database, gone, "UserData/" + gone.userId, 7); },
        [&] { Grants::Keep(*database, gone, GrantOf(gone.userId, 1), 0); },
    };
    // A change that returns normally reaches the failure line. One that throws anything but a
    // Refusal is not caught here and fails the test as well.
    for (const auto& change : changes) {
        try {
            change();
            ADD_FAILURE() << "stored for no account";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.status, kUnauthorized) << refusal.what();
        }
    }
    EXPECT_TRUE(Boards::Top(*database, "Global").empty());
}

TEST_P(BackendTest, BadRequestsAreRefusedWithAReasonAndChangeNothing) {
    auto client = Install("a");
    const std::string id = SignIn(client, "Ada"), save = "UserData/" + id;
    ASSERT_TRUE(client.WriteTree(save, "7", {}));
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The requests are sent while this table is being built, so the whole list has run before the
    // first answer is looked at. The value nested to kMaxJsonDepth is too deep because of the
    // three keys it would be put under, and the long body is a single byte over the limit.
    const std::pair<BackendResult<>, int> cases[] = {
        {client.WriteTree(save, "{", {}), kBadRequest},
        {client.WriteTree(save, "1e999", {}), kBadRequest},
        {client.WriteTree(save, nested(100'000), {}), kBadRequest},
        {client.WriteTree(save + "/a/b/c", nested(kMaxJsonDepth), {}), kBadRequest},
        {client.WriteTree(save + "/\xff", "1", {}), kBadRequest},
        {client.WriteTree(save, std::string(kMaxBodyBytes + 1, '1'), {}), kTooLarge},
        {client.PostScore(id, -1, {}, {}), kBadRequest},
        {client.PostScore(id, 1, {"Ada", "DEU"}, {}), kBadRequest},
        {client.PostScore(id, 1, {std::string(300, 'a')}, {}), kBadRequest},
    };
    for (const auto& [result, status] : cases) {
        ASSERT_EQ(StatusOf(result), status) << &result - &cases[0].first;
        EXPECT_TRUE(result.Failure().message.ends_with('.'));
    }
    // Had one of the refused writes been stored, even in part, the 7 from before them would be
    // gone.
    EXPECT_EQ(*client.ReadTree(save, {}), "7");
    EXPECT_TRUE(client.Top("Global", "1", {})->empty());
}

TEST_P(BackendTest, ServesTheCountryAndTheConfigurationAsItNowStands) {
    options.country = "de";
    options.configFile = folder.Path() / "config.json";
    // The configuration file does not exist yet, and a server must not start without it. The
    // fixture drops the old server before it makes the new one, so none is running until the next
    // restart.
    EXPECT_ANY_THROW(Restart());
    std::ofstream(options.configFile) << "{}";
    Restart();
    // Written after the start and with no restart, so the answer below shows that the file is read
    // again. The temporary stream closes with the statement, which puts the text on disk before
    // the request. Numbers and booleans reach the client as text: 60 becomes "60".
    std::ofstream(options.configFile) << R"({"a":60,"b":true,"c":"x"})";
    auto client = Install("a");
    EXPECT_EQ(*client.ServerInfo({}), R"({"country":"DE"})");
    EXPECT_EQ(*client.FetchConfig({}),
              (std::map<std::string, std::string>{{"a", "60"}, {"b", "true"}, {"c", "x"}}));
    server.reset();
    EXPECT_EQ(client.FetchConfig({}).Failure().kind, Kind::Unreachable);
}

TEST_P(BackendTest, AStopTokenAbortsARequestThatIsNeverAnswered) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0 so that the system picks a free one; getsockname then reads back which
    // one it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(silent, 1);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);

    BackendClient client({"http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), folder.Path()});
    std::stop_source stop;
    auto result = std::async(std::launch::async, [&] { return client.ServerInfo(stop.get_token()); });
    // Returns once the client has connected, so the stop falls on a request under way and not on
    // one that has yet to begin. Nothing is ever sent to the peer, which leaves the token as the
    // way out.
    const int peer = accept(silent, nullptr, nullptr);
    stop.request_stop();
    EXPECT_EQ(result.get().Failure().kind, Kind::Cancelled);
    close(peer);
    close(silent);
}

TEST_P(BackendTest, WritesSideBySideThroughTwoServersKeepEachOthersKeys) {
    auto client = Install("a");
    const std::string save = "UserData/" + SignIn(client, "Ada");
    const Server other(options);
    // Shares the folder of the first client and so acts under the same session, which the other
    // server accepts because it works on the same store.
    BackendClient twin({.url = other.Url(), .credentialsDir = folder.Path() / "a", .isBuiltIn = true});
    constexpr int kKeys = 40;
    const auto write = [&](BackendClient& through, const char* side) {
        for (int k = 0; k < kKeys; ++k)
            EXPECT_TRUE(through.WriteTree(fmt::format("{}/{}{}", save, side, k), "1", {}));
    };
    {
        // Both threads write under one save, each key in a request of its own. A server that read
        // the whole save, changed it and wrote it back without guarding against the other would
        // lose keys. The threads are joined at the end of the block, before the count of 2 * 40 =
        // 80.
        const std::jthread left([&] { write(client, "l"); });
        const std::jthread right([&] { write(twin, "r"); });
    }
    EXPECT_EQ(nlohmann::json::parse(**client.ReadTree(save, {})).size(), 2 * kKeys);
}

TEST_P(BackendTest, ATokenThatServesOnceServesOnceThoughTwoServersAreAskedAtOnce) {
    const Server other(options);
    const std::array urls{server->Url(), other.Url()};
    // Both ask at once; one answer is a session.
    const auto spend = [&](const std::string& path, const nlohmann::json& request) {
        std::latch ready(2);
        // Each thread fills a slot of its own, so no lock is needed. The slots are read after the
        // inner block, where the thread has been joined.
        std::array<std::optional<BackendResult<std::string>>, 2> answers;
        {
            const std::jthread left([&] {
                ready.arrive_and_wait();
                answers[0] = HttpExchange{"POST", path, request.dump(), ""}.Run(urls[0], {});
            });
            ready.arrive_and_wait();
            answers[1] = HttpExchange{"POST", path, request.dump(), ""}.Run(urls[1], {});
        }
        const bool isFirst = static_cast<bool>(*answers[0]);
        // Exactly one of the two must succeed. Its body is returned, because the renewal in it is
        // the next token to be spent.
        EXPECT_NE(isFirst, static_cast<bool>(*answers[1])) << path;
        return nlohmann::json::parse(*(isFirst ? *answers[0] : *answers[1]));
    };
    auto client = Install("a");
    for (int round = 0; round < 10; ++round) {
        const auto identity = client.Identify("Ada", kPassword, {});
        std::string renewal = spend("/v1/auth/session", {{"identityToken", identity->token}})["renewal"];
        // A renewal is itself spent once and brings the next one, so each step of this chain races
        // on a token that has just been issued.
        for (int renewed = 0; renewed < 3; ++renewed)
            renewal = spend("/v1/auth/renew", {{"renewal", renewal}})["renewal"];
    }
}

TEST_P(BackendTest, OfTwoPostsAtOnceThroughTwoServersTheBetterStays) {
    auto client = Install("a");
    ASSERT_TRUE(client.SignInAnonymously("device", {}));
    const Server other(options);
    BackendClient twin({.url = other.Url(), .credentialsDir = folder.Path() / "a", .isBuiltIn = true});
    for (int round = 0; round < 20; ++round) {
        // Two posts at once, the better now from one side and now from the other; the first are the player's
        // first.
        std::latch ready(2);
        {
            const std::jthread better([&] {
                ready.arrive_and_wait();
                EXPECT_TRUE(twin.PostScore("device", 3 * round + 2, {"Ada", "DE"}, {}));
            });
            ready.arrive_and_wait();
            // In round 0 the twin posts 2 against 1 here; in round 1 it posts 5 against 6. Both
            // scores of a round are above the best of the round before, so neither can lose to an
            // old row and the result depends on the race alone.
            EXPECT_TRUE(client.PostScore("device", 3 * round + (round % 2 == 0 ? 1 : 3), {"Ada", "FR"}, {}));
        }
        const int best = 3 * round + (round % 2 == 0 ? 2 : 3);
        EXPECT_EQ(client.OwnRank("Global", "device", {})->score, best) << round;
        EXPECT_EQ(client.Top("Global", "1", {})->size(), 1U);
    }
}

TEST_P(BackendTest, BackendsThatStartTogetherMakeTheSchemaOnce) {
    std::optional<ScratchSchema> fresh;
    options.dataDir = folder.Path() / "fresh";
    // SetUp has already made the tables in the schema of the fixture, so the starts need an empty
    // one. On SQLite the new folder does the same.
    if (GetParam() == TestStore::kPostgres) options.database = fresh.emplace().Url();
    std::vector<std::future<std::string>> starts;
    // The four servers are made on threads of their own and find no tables. Whichever comes first,
    // the others must wait for it or see its work, and not fail on tables that already exist.
    for (int i = 0; i < 4; ++i)
        starts.push_back(std::async(std::launch::async, [&] { return Server(options).Url(); }));
    for (auto& start : starts) EXPECT_NO_THROW(start.get());

    const auto database = Database::Open(options);
    const auto steps = database->Transact([&] { return database->Query("SELECT step FROM schema_steps"); });
    // A step that had been run and recorded twice would show as a row too many, if it had not
    // already made a start throw.
    EXPECT_EQ(std::ssize(steps.rows), std::ssize(SchemaSteps()));
}

TEST(BackendOnPostgres, AnUnreachableDatabaseIsAnsweredWith503UntilItReturns) {
    if (!HasTestPostgres()) GTEST_SKIP() << kNoTestPostgres;
    const TempFolder folder;
    const ScratchSchema schema;
    // The server reaches the database through this relay, so that the connection can be cut
    // without stopping the database.
    TcpRelay relay(schema.Port());
    const Server server({.database = schema.Url(relay.Port()), .passwordCost = kCheapestPasswordCost});
    BackendClient client({.url = server.Url(), .credentialsDir = folder.Path()});
    const std::string save = "UserData/" + client.SignInAnonymously("device", {})->id;
    ASSERT_TRUE(client.WriteTree(save, "1", {}));

    relay.Cut();
    EXPECT_EQ(StatusOf(client.WriteTree(save, "2", {})), kUnavailable);
    EXPECT_EQ(StatusOf(client.ReadTree(save, {})), kUnavailable);
    EXPECT_EQ(StatusOf(client.PostScore("device", 3, {"Ada", "DE"}, {})), kUnavailable);
    EXPECT_TRUE(client.CurrentUser()) << "a 503 is no reason to forget the session";

    relay.Restore();
    // Still 1 and not 2: the write that was answered with 503 left nothing behind to be applied
    // later.
    EXPECT_EQ(*client.ReadTree(save, {}), "1");
    EXPECT_TRUE(client.Top("Global", "1", {})->empty());
    ASSERT_TRUE(client.WriteTree(save, "3", {}));
    // Cut and restored with no request in between, so the server has had no failure to learn from
    // when the next read arrives.
    relay.Cut();
    relay.Restore();
    EXPECT_EQ(*client.ReadTree(save, {}), "3") << "a connection that was lost while idle is made again";
}

TEST(BackendSchema, AFileOfTheFirstLayoutKeepsItsPlayers) {
    const TempFolder folder;
    const std::string token = Secrets::NewToken();
    {
        // Lays out the file by hand with the first step alone. The block closes it before the
        // server opens the same file and brings it up to date.
        SQLite::Database old(folder.Path() / "backend.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(std::string(SchemaSteps()[0].sqlite));
        SQLite::Statement user(old, "INSERT INTO users VALUES ('user-1', NULL, 'Ada', ?)");
        user.bind(1, Secrets::HashPassword(kPassword, kCheapestPasswordCost, Secrets::HashingTurn()));
        user.exec();
        SQLite::Statement session(old, "INSERT INTO sessions VALUES (?, 'user-1')");
        // The sessions table takes the digest, while the request below carries the token itself.
        // The read succeeds only if the old row still matches after the upgrade.
        session.bind(1, Secrets::Digest(token));
        session.exec();
        old.exec(
            "INSERT INTO saves VALUES ('user-1', '{\"Meta\":1}');"
            "INSERT INTO scores VALUES (7, 'user-1', 'user-1', 12, 'Ada', 'DE', 'fox')");
    }
    const Server server({.dataDir = folder.Path(), .passwordCost = kCheapestPasswordCost});
    const HttpExchange read{"GET", "/v1/tree/UserData/user-1/Meta", "", token};
    EXPECT_EQ(*read.Run(server.Url(), {}), "1");
    BackendClient client({.url = server.Url(), .credentialsDir = folder.Path() / "client"});
    EXPECT_TRUE(client.Identify("ADA", kPassword, {}));
    EXPECT_EQ(StatusOf(client.Identify("ada", "another password", {})), kForbidden);
    const auto rows = *client.Top("Country_DE", "1", {});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(std::tie(rows[0].id, rows[0].value), std::make_tuple("user-1", 12));
}

TEST_P(BackendTest, AnAccountKeepsEachPaidGrantOnceWhateverItsSaveSays) {
    auto ada = Install("a"), bo = Install("b");
    const std::string id = SignIn(ada, "Ada");
    const std::string boId = SignIn(bo, "Bo");
    const Json goods{{"coins", 1500}, {"hammers", 0},   {"colors", 0},
                     {"pass", false}, {"noAds", false}, {"season", 0}};
    Json grant{{"userId", id},
               {"id", "0123456789abcdef0123456789abcdef"},
               {"product", "plinthar.coins_1500"},
               {"goods", goods}};
    const auto grants = [](BackendClient& client) { return Json::parse(*client.ReadGrants({}))["grants"]; };
    ASSERT_TRUE(ada.KeepGrant(grant.dump(), {}));
    // The same grant again is a success and not an error, so a client that missed the answer can
    // simply repeat it. The count of two below shows that it added nothing.
    ASSERT_TRUE(ada.KeepGrant(grant.dump(), {}));
    seconds += 60;
    Json second = grant;
    second["id"] = "fedcba9876543210fedcba9876543210";
    second["goods"]["pass"] = true;
    second["goods"]["season"] = 202504;
    ASSERT_TRUE(ada.KeepGrant(second.dump(), {}));
    // A save upload neither shortens nor removes the record.
    ASSERT_TRUE(ada.WriteTree("UserData/" + id, R"({"Data":{"PaidGrants":[]}})", {}));
    const Json kept = grants(ada);
    ASSERT_EQ(kept.size(), 2u);
    // The record has the grant's own fields and two from the server: the account, and the time of
    // the clock when the first grant was kept, before it moved on by 60 seconds.
    EXPECT_EQ(kept[0], (Json{{"id", grant["id"]},
                             {"product", grant["product"]},
                             {"goods", goods},
                             {"account", id},
                             {"time", 1'000'000}}));
    EXPECT_EQ(kept[1]["goods"]["season"], 202504);

    // Junk, another account's id or another purchase's, and a guest: refused, with nothing kept.
    Json bosOwn = grant;
    bosOwn["userId"] = boId;
    // Two ways to claim Ada's purchase: her grant as it is names another account and is forbidden,
    // while the same id under Bo's name conflicts with the one already kept.
    EXPECT_EQ(StatusOf(bo.KeepGrant(grant.dump(), {})), kForbidden);
    EXPECT_EQ(StatusOf(bo.KeepGrant(bosOwn.dump(), {})), kConflict);
    const std::vector<std::pair<const char*, Json>> junk{
        {"id", "short"},           {"id", "0123456789abcdef0123456789abcdef/"}, {"id", 7}, {"product", ""},
        {"product", "coins 1500"},
    };
    for (const auto& [key, value] : junk) {
        // The cases with a bad product still carry the id of Ada's purchase, yet the answer is a
        // bad request and not a conflict: the form of a grant is checked before the store is asked
        // about it.
        Json bad = bosOwn;
        bad[key] = value;
        EXPECT_EQ(StatusOf(bo.KeepGrant(bad.dump(), {})), kBadRequest) << bad;
    }
    for (const auto& [key, value] : std::vector<std::pair<const char*, Json>>{{"coins", -1},
                                                                              {"coins", 1e12},
                                                                              {"coins", 2.5},
                                                                              {"hammers", 100'001},
                                                                              {"pass", 1},
                                                                              {"season", 202513},
                                                                              {"season", 1999}}) {
        Json bad = bosOwn;
        // An id that nobody has used leaves the goods as the one thing wrong. The bound is exact
        // for hammers: 100'000 is kept in other tests, 100'001 is refused here.
        bad["id"] = "00000000000000000000000000000000";
        bad["goods"][key] = value;
        EXPECT_EQ(StatusOf(bo.KeepGrant(bad.dump(), {})), kBadRequest) << bad;
    }
    Json nothing = bosOwn;
    nothing["id"] = "00000000000000000000000000000000";
    // Coins were the only goods above zero in this grant. With them gone each amount is within its
    // range, but the purchase gives nothing and is refused for that.
    nothing["goods"]["coins"] = 0;
    EXPECT_EQ(StatusOf(bo.KeepGrant(nothing.dump(), {})), kBadRequest);
    EXPECT_TRUE(grants(bo).empty());
    auto guest = Install("g");
    ASSERT_TRUE(guest.SignInAnonymously("deviceG", {}));
    EXPECT_EQ(StatusOf(guest.ReadGrants({})), kForbidden);

    // The record goes with the account.
    ASSERT_TRUE(ada.DeleteAccount(id, {}));
    ada.SignOut();
    SignIn(ada, "Ada");
    // The name can be taken again after the deletion, and the new account under it inherits none
    // of the old purchases.
    EXPECT_TRUE(grants(ada).empty());
}

TEST_P(BackendTest, AnAccountsRecordIsBoundedAndItsAnswerIsTakenWholeAtItsLongest) {
    auto ada = Install("a");
    const std::string id = SignIn(ada, "Ada");
    {
        const auto database = Database::Open(options);
        // Fills the record straight in the store, in one transaction, in place of 2000 requests.
        database->Transact([&] {
            for (int n = 1; n <= Grants::kMostGrants; ++n) {
                const Json grant = GrantOf(id, n);
                database->Query("INSERT INTO paid_grants VALUES ($1, $2, $3, $4, $5)",
                                grant["id"].get<std::string>(), id, grant["product"].get<std::string>(),
                                grant["goods"].dump(), n);
            }
        });
    }
    const auto full = ada.KeepGrant(GrantOf(id, Grants::kMostGrants + 1).dump(), {});
    EXPECT_EQ(StatusOf(full), kBadRequest);
    EXPECT_EQ(full.Failure().message, "The account holds 2000 purchases, as many as it may.");
    // A purchase that is already in the record is recognised before the bound is applied, so a
    // full account can still have an answer repeated.
    EXPECT_TRUE(ada.KeepGrant(GrantOf(id, Grants::kMostGrants).dump(), {})) << "sent again, it is still kept";
    const auto grants = ada.ReadGrants({});
    ASSERT_TRUE(grants) << grants.Failure().message;
    // With ids and products of 64 characters each, those two fields alone come to 2000 * 128 =
    // 256,000 bytes. The client has to accept an answer of that size without cutting it off.
    EXPECT_EQ(std::ssize(Json::parse(*grants)["grants"]), Grants::kMostGrants);
}

TEST_P(BackendTest, AGrantSentTwiceAtOnceThroughTwoServersIsKeptOnceAndNoneOutlivesItsAccount) {
    const Server other(options);
    const auto database = Database::Open(options);
    const auto count = [&](const std::string& account) {
        return database->Transact([&] {
            return database->Query("SELECT count(*) FROM paid_grants WHERE user_id = $1", account)[0].Integer(
                0);
        });
    };
    // Two calls at once, one through each server.
    const auto atOnce = [](const auto& left, const auto& right) {
        std::latch ready(2);
        // Declared after the latch, so it is joined before the latch is destroyed. The join also
        // means that both calls are over when atOnce returns, and what they wrote can be read
        // without a lock.
        const std::jthread side([&] {
            ready.arrive_and_wait();
            left();
        });
        ready.arrive_and_wait();
        right();
    };
    for (int round = 0; round < 10; ++round) {
        const std::string name = fmt::format("Ada{}", round);
        auto ada = Install(name);
        const std::string id = SignIn(ada, name);
        BackendClient twin({.url = other.Url(), .credentialsDir = folder.Path() / name, .isBuiltIn = true});
        const std::string grant = GrantOf(id, round).dump();
        atOnce([&] { EXPECT_TRUE(ada.KeepGrant(grant, {})); },
               [&] { EXPECT_TRUE(twin.KeepGrant(grant, {})); });
        EXPECT_EQ(count(id), 1) << round;

        // A grant sent while its account is deleted is refused as signed out, or goes with the account.
        BackendResult<> kept = BackendFailure{};
        // Adding 100 keeps this purchase apart from the one above: round 3 sends 3 and then 103.
        // The outcome may go either way. If the grant comes first, the deletion takes it along; if
        // the deletion comes first, the grant finds no account. No row is left in both cases.
        atOnce([&] { kept = twin.KeepGrant(GrantOf(id, 100 + round).dump(), {}); },
               [&] { EXPECT_TRUE(ada.DeleteAccount(id, {})); });
        EXPECT_TRUE(kept || StatusOf(kept) == kUnauthorized) << kept.Failure().message;
        EXPECT_EQ(count(id), 0) << round;
    }
}

TEST_P(BackendTest, AStoreOfFiveStepsGainsTheRecordAndOneOfStepsUnknownIsRefused) {
    std::optional<ScratchSchema> old;
    options.dataDir = folder.Path() / "old";
    // Set on SQLite alone, and so it also tells the code below which of the two stores it is
    // working on.
    std::optional<SQLite::Database> file;
    if (GetParam() == TestStore::kPostgres) {
        options.database = old.emplace().Url();
    } else {
        fs::create_directories(options.dataDir);
        file.emplace(options.dataDir / "backend.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    }
    const auto run = [&](std::string_view sql) {
        if (file) {
            file->exec(std::string(sql));
        } else {
            old->Run(std::string(sql));
        }
    };
    run("CREATE TABLE schema_steps (step BIGINT PRIMARY KEY)");
    for (int step = 1; step <= 5; ++step) {
        // Steps are numbered from 1 in the store but from 0 in the list, hence the step back by
        // one.
        const SchemaStep& each = SchemaSteps()[step - 1];
        run(file ? each.sqlite : each.postgres);
        run(fmt::format("INSERT INTO schema_steps VALUES ({})", step));
    }
    {
        // The five steps are already recorded, so the server has to run just the later ones;
        // running an earlier one again would meet tables that exist. Keeping a grant proves that
        // the table for them was added.
        const Server upgraded(options);
        BackendClient client({.url = upgraded.Url(), .credentialsDir = folder.Path() / "old-client"});
        const std::string id = SignIn(client, "Ada");
        ASSERT_TRUE(client.KeepGrant(GrantOf(id, 1).dump(), {}));
        EXPECT_EQ(Json::parse(*client.ReadGrants({}))["grants"].size(), 1U);
    }
    // As when a later build has been there.
    run(fmt::format("INSERT INTO schema_steps VALUES ({})", SchemaSteps().size() + 1));
    // The recorded step is one past the last that this build knows. The server must refuse to
    // start on a layout it cannot understand.
    EXPECT_ANY_THROW(Server{options});
}

// Runs the parameterised tests once for each store, with the store's name in the name of the test.
INSTANTIATE_TEST_SUITE_P(Stores, BackendTest, testing::ValuesIn(TestStores()),
                         [](const auto& store) { return NameOf(store.param); });

}  // namespace
