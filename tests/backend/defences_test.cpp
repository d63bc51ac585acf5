#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "support/raw_peer.h"

namespace {

using namespace backend_test;
using Json = nlohmann::json;

/// What a slow client has sent so far.
const std::string kHalfRequest = "GET /v1/server-info HTTP/1.1\r\nHo";

std::string Loopback(int last) {
    return "127.0.0." + std::to_string(last);
}

TEST_F(ServerTest, SlowClientsHoldUpNobodyAndEachAddressHoldsOnlyItsShare) {
    options.requestDeadline = std::chrono::hours(1);
    Restart();
    std::vector<RawPeer> slow;
    for (int address = 2; address <= 5; ++address) {
        for (int i = 0; i < options.connectionsPerAddress; ++i) {
            slow.emplace_back(Loopback(address), server->Url()).Send(kHalfRequest);
        }
    }
    EXPECT_TRUE(Install("a").ServerInfo({}));
    RawPeer greedy(Loopback(2), server->Url());
    EXPECT_EQ(StatusOfRaw(greedy.Answer()), kTooManyAttempts);

    // Those that finish in the end are heard.
    slow.front().Send("st: plinthar\r\n\r\n");
    EXPECT_EQ(StatusOfRaw(slow.front().Answer()), kOk);
}

TEST_F(ServerTest, ARequestThatTakesTooLongIsTurnedAwayAndGivesBackItsPlace) {
    options.requestDeadline = std::chrono::milliseconds(250);
    options.connectionsPerAddress = 2;
    Restart();
    for (int i = 0; i <= options.connectionsPerAddress; ++i) {
        RawPeer slow(Loopback(2), server->Url());
        slow.Send(kHalfRequest);
        EXPECT_EQ(StatusOfRaw(slow.Answer()), kRequestTimeout) << i;
    }
    RawPeer prompt(Loopback(2), server->Url());
    prompt.Send(RawRequest("GET", kServerInfoPath));
    EXPECT_EQ(StatusOfRaw(prompt.Answer()), kOk);
}

TEST_P(BackendTest, OnlyASessionSignsOutNestingStopsAt32AndCountriesAreUpperCase) {
    auto client = Install("a");
    EXPECT_EQ(StatusOf(client.Revoke({{}, "forged"}, {})), kUnauthorized);
    EXPECT_EQ(StatusOf(client.Revoke({}, {})), kUnauthorized);

    ASSERT_TRUE(client.SignInAnonymously("deviceA", {}));
    const std::string save = "UserData/" + client.CurrentUser()->id;
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_TRUE(client.WriteTree(save, nested(kMaxJsonDepth), {}));
    EXPECT_EQ(StatusOf(client.WriteTree(save, nested(kMaxJsonDepth + 1), {})), kBadRequest);
    EXPECT_EQ(StatusOf(client.WriteTree(save, "[" + nested(kMaxJsonDepth) + "]", {})), kBadRequest);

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
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client.Identify("Ada", kPassword, {})->fullName, "") << i;
}

TEST_F(ServerTest, EachPlayerIsPlacedByTheirAddressAndOnlyTheProxySpeaksForOthers) {
    options.countryDatabase = folder.Path() / "countries.mmdb";
    WriteCountries(options.countryDatabase, {{"127.0.0.2/32", "DE"}, {"127.0.0.3/32", "fr"}});
    options.country = "se";
    options.trustedProxy = Loopback(4);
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
        {5, "127.0.0.2", "SE"},
        {4, "127.0.0.2, 127.0.0.3", "FR"},
        {4, "", "SE"},
        {4, "127.0.0.2, nonsense", "SE"},
    };
    for (const Case& each : cases) {
        RawPeer peer(Loopback(each.from), server->Url());
        const std::string forwarded =
            *each.forwardedFor ? fmt::format("X-Forwarded-For: {}\r\n", each.forwardedFor) : "";
        peer.Send(RawRequest("GET", kServerInfoPath, "", forwarded));
        EXPECT_EQ(Json::parse(BodyOfRaw(peer.Answer()))["country"], each.country)
            << each.from << " " << each.forwardedFor;
    }
}

TEST_F(ServerTest, ADamagedCountryDatabaseStopsTheStartAndSaysWhy) {
    options.countryDatabase = folder.Path() / "countries.mmdb";
    WriteCountries(options.countryDatabase, {{"127.0.0.2/32", "DE"}});
    std::ifstream stream(options.countryDatabase);
    const std::string whole(std::istreambuf_iterator<char>(stream), {});
    std::string scrambled = whole;
    std::fill_n(scrambled.begin(), scrambled.size() / 2, '\xff');

    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), scrambled, std::string("{}")}) {
        std::ofstream(options.countryDatabase) << damaged;
        try {
            Restart();
            ADD_FAILURE() << damaged.size();
        } catch (const std::exception& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr("cannot read the country database"));
        }
    }
}

}  // namespace
