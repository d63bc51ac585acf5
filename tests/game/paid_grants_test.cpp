/*
 * Exercises the ways paid grants reach the player's goods and leave them again: a backend reply, a
 * cloud save, a purchase on the device and an upload. Grant and Reply build well-formed JSON,
 * which the first test spoils in one place at a time, so that a refusal can be put down to that
 * place. Each test runs on the fixture's own engine and reads the outcome back from the gem count
 * or from the list of unsent grants.
 */
#include "game/data/paid_grants.h"

#include <nlohmann/json.hpp>

#include "game/data/cloud_save.h"
#include "game/data/game_data.h"
#include "services/backend/backend_client.h"
#include "support/engine_test.h"

namespace {

using Json = nlohmann::ordered_json;
using PaidGrants = EngineTest;

Json Grant(const std::string& id, int coins) {
    return {
        {"id", id},
        {"product", "plinthar.coins_600"},
        {"goods",
         {{"coins", coins}, {"hammers", 0}, {"colors", 0}, {"pass", false}, {"noAds", false}, {"season", 0}}},
        {"account", "ada"},
        {"time", 1}};
}

std::string Reply(const Json& grant) {
    // The first grant is well formed whatever the second is, so a refusal shows that one bad grant
    // spoils the whole reply.
    return Json{{"grants", {Grant("0123456789abcdef0123456789abcdef", 600), grant}}}.dump();
}

TEST_F(PaidGrants, AReplyWithAnyJunkIsRefusedWholeAndAGrantIsAddedOnce) {
    const std::string second = "fedcba9876543210fedcba9876543210";
    // The id with "/.." begins with a valid one, so checking only its first 32 characters would
    // let it through. The account "eve" is well formed but is not the "ada" that the reply is read
    // for.
    const std::pair<const char*, Json> junk[] = {
        {"id", "short"}, {"id", second + "/.."}, {"product", "plinthar.coins_a_million"}, {"account", "eve"}};
    for (const auto& [key, value] : junk) {
        Json grant = Grant(second, 600);
        grant[key] = value;
        EXPECT_THROW(GameData::ReadPaidGrants(Reply(grant), "ada"), std::runtime_error) << grant;
    }
    for (const int coins : {-600, 20'000'000}) {
        EXPECT_THROW(GameData::ReadPaidGrants(Reply(Grant(second, coins)), "ada"), std::runtime_error)
            << coins;
    }
    for (const char* reply : {"[]", R"({"grants": {}})", "junk"})
        EXPECT_THROW(GameData::ReadPaidGrants(reply, "ada"), std::runtime_error) << reply;

    const Json grants = GameData::ReadPaidGrants(Reply(Grant(second, 1500)), "ada");
    // The first call adds 600 + 1500 = 2100 coins. The second finds both ids already there,
    // returns false and must leave the total alone.
    EXPECT_TRUE(GameData::AddMissingGrants(grants));
    EXPECT_FALSE(GameData::AddMissingGrants(grants));
    EXPECT_EQ(GameData::GetGem(), 2100);
}

TEST_F(PaidGrants, ASaveWithJunkIdsChangesNothing) {
    GameData::SetGem(50);
    Json save = GameData::GetCloudSave();
    // 900 differs from the 50 held, so a save that was applied in part before the throw would show
    // in the gem count.
    save["CoinQuantity"] = 900;
    for (const Json& ids : {Json("0123456789abcdef0123456789abcdef"), Json::array({7}), Json::array({"x"})}) {
        save["PaidGrants"] = ids;
        EXPECT_THROW(GameData::ApplyCloudSave(save), std::runtime_error) << ids;
        EXPECT_EQ(GameData::GetGem(), 50);
    }
}

TEST_F(PaidGrants, AnUploadLeavesOutWhatAnotherAccountsPurchaseBrought) {
    GameData::SetGem(50);
    // The goods are noted before the coins come in, because RecordPaidGrant is given that earlier
    // state. Of the 650 coins then held, bo's upload keeps 50.
    const GameData::PaidGoods before = GameData::PaidGoodsHeld();
    GameData::IncreaseGem(600);
    GameData::RecordPaidGrant(before, "plinthar.coins_600", "ada");
    Json save = GameData::GetCloudSave();
    GameData::LeaveOutOtherAccounts(save, "bo");
    EXPECT_EQ(save["CoinQuantity"], 50);
    EXPECT_TRUE(save["PaidGrants"].empty());
    EXPECT_TRUE(GameData::UnsentPaidGrants("bo").empty());
    ASSERT_EQ(GameData::UnsentPaidGrants("ada").size(), 1u);
    // A sign-out keeps it until the backend has it.
    GameData::ClearSave();
    EXPECT_TRUE(GameData::HasUnsentPaidGrants("ada"));
    GameData::SetPaidGrantSent(GameData::UnsentPaidGrants("ada")[0]["id"].get<std::string>());
    EXPECT_FALSE(GameData::HasUnsentPaidGrants("ada"));
}

TEST_F(PaidGrants, APurchaseMadeBeforeASeasonIsStoredIsOneTheBackendTakes) {
    // As just after a sign-out has cleared the save, before the home screen renews the season.
    GameData::ClearSave();
    const GameData::PaidGoods before = GameData::PaidGoodsHeld();
    GameData::IncreaseGem(600);
    GameData::RecordPaidGrant(before, "plinthar.coins_600", "ada");
    const std::vector<Json> unsent = GameData::UnsentPaidGrants("ada");
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_NO_THROW(BackendClient::CheckGrant(unsent[0])) << unsent[0];
}

}  // namespace
