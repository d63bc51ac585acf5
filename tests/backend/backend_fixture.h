#pragma once

#include <atomic>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "backend/server.h"
#include "services/backend/backend_client.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

/// A backend in a folder of its own, on a clock that the test sets, and installs of the game that use it.
namespace backend_test {

using namespace Backend;
using Kind = BackendFailure::Kind;

constexpr char kPassword[] = "correct horse";

/// Writes a country database in MaxMind's format that places each network, such as "127.0.0.2/32", in its
/// country.
void WriteCountries(const std::filesystem::path& file, const std::map<std::string, std::string>& places);

template <class T>
int StatusOf(const BackendResult<T>& result) {
    return result ? kOk : result.Failure().status;
}

class BackendFixture : public testing::Test {
protected:
    // Every player of a test comes from the one address, unless the test says otherwise.
    BackendFixture() { options.perAddress = {.signUps = 1000, .signIns = 1000, .newGuests = 1000}; }

    void Restart() {
        options.dataDir = folder.Path() / "server";
        options.passwordCost = kCheapestPasswordCost;
        options.clock = [this] { return std::chrono::system_clock::from_time_t(seconds); };
        server.reset();
        server.emplace(options);
    }

    BackendClient Install(const std::string& name) {
        return BackendClient(
            {.url = server->Url(), .credentialsDir = folder.Path() / name, .isBuiltIn = true});
    }

    static std::string SignIn(BackendClient& client, const std::string& name) {
        return client.SignInWithIdentity(client.Identify(name, kPassword, {})->token, {})->id;
    }

    TempFolder folder;
    std::optional<ScratchSchema> schema;
    std::atomic<int> seconds = 1'000'000;
    Options options;
    std::optional<Server> server;
};

/// On each store in turn.
class BackendTest : public BackendFixture, public testing::WithParamInterface<TestStore> {
protected:
    void SetUp() override {
        if (GetParam() == TestStore::kPostgres) {
            if (!HasTestPostgres()) GTEST_SKIP() << kNoTestPostgres;
            options.database = schema.emplace().Url();
        }
        Restart();
    }
};

/// For what does not depend on the store: on SQLite.
class ServerTest : public BackendFixture {
protected:
    ServerTest() { Restart(); }
};

}  // namespace backend_test
