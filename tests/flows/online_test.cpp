/*
 * Plays the game against a backend, through sign-in, leaderboards, cloud saves and purchases,
 * including outages, late answers and damaged files. Without Serve the game uses its built-in
 * backend inside the player's folder; after Serve the next start joins a separate process. A
 * folder stands for a device, so SwitchTo moves between devices or restarts one, and most syncs in
 * these tests happen at such a start. Which save wins depends on a small summary of games and
 * score, while purchases are kept as grants with ids of their own. SharedBackend runs two backend
 * processes on one database.
 */
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "engine/core/device.h"
#include "game/data/cloud_save.h"
#include "game/data/game_data.h"
#include "game/data/paid_grants.h"
#include "online/firebase_auth.h"
#include "online/firebase_remote_config_mgr.h"
#include "online/firebase_server.h"
#include "services/backend/backend_link.h"
#include "services/backend/http_exchange.h"
#include "support/child_process.h"
#include "support/screen_test.h"
#include "support/test_database.h"
#include "theme/kit.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The helpers act through the screen like a player, or send requests directly with the session of
// the game when a test needs to see or change what the backend holds.
class Online : public ScreenTest {
protected:
    /// Starts a plinthar-backend process, which the next start joins.
    void Serve(const std::string& config = "{}") {
        const std::string file = serverFolder.Path() / "config.json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the process reads it.
        std::ofstream(file) << config;
        // Port 0 lets the system choose a free port. The address is therefore not known beforehand
        // and is cut out of the first line that the process prints.
        server.emplace("plinthar-backend", Names{"--port", "0", "--data-dir", serverFolder.Path(),
                                                 "--country", "DE", "--config", file});
        const std::string line = server->ReadLine();
        setup.backend.url = line.substr(line.find("http"));
    }

    // The tap gives the field the focus, and its old text is removed one character at a time,
    // since typing would add to it.
    void Fill(std::string_view field, const std::string& text) {
        Tap(field);
        for (std::size_t left = ObjectAt(field).Get<ui::TextField>()->Length(); left > 0; --left)
            Do("key Backspace");
        Do("type " + text);
    }

    void SubmitAccount(const std::string& password, const std::string& account = "Ada") {
        Fill("Sheet/Account", account);
        Fill("Sheet/Password", password);
        Tap("Sheet/SignIn");
    }

    void ThroughSplash() {
        // Signing in or out reloads the first scene a moment later. Without this wait, settling
        // could end while the old scene is still shown.
        WaitUntil([this] { return State()["scene"] == 0; }, 1);
        Settle();
        BackToHome();
    }

    // A name that the backend does not know yet gets an account, so the first call registers and
    // later ones sign in. That works because the password is the same each time.
    void SignIn(const std::string& account = "Ada") {
        Go("Home/OnSettingClicked");
        Tap("StateSetting/OnGoogleClicked");
        SubmitAccount("correct horse", account);
        ThroughSplash();
    }

    void SignOut() {
        Go("Home/OnSettingClicked");
        Tap("StateSetting/OnSignOutClicked");
        ThroughSplash();
    }

    /// Sets up the profile through the name input, which posts the score.
    void Introduce(const std::string& name, int avatar) {
        Go("Home/OnUserDetailClicked");
        Go("UserDetail/OnButtonEditClicked");
        Tap("NameInput/OnClicked[" + std::to_string(avatar) + "]");
        Fill("NameInput/NameInput", name);
        Go("NameInput/OnOkClicked");
        Go("UserDetail/OnButtonCloseClicked");
    }

    std::string PictureOf(const std::string& path) {
        return ObjectAt(path).Get<render::Picture>()->sprite.File().stem();
    }

    /// The player's own row, then the list.
    Names Board() {
        Names rows;
        // Rows are read until an index has no name. Since the player's own row comes first, a
        // player who is also listed appears twice, as in "Ada fox de 1024".
        for (int k = 0; Shows("Leaderboard/Name[" + std::to_string(k) + "]"); ++k) {
            const auto at = [k](const std::string& name) {
                return "Leaderboard/" + name + "[" + std::to_string(k) + "]";
            };
            rows.push_back(TextOf(at("Name")) + " " + PictureOf(at("Avatar")) + " " + PictureOf(at("Flag")) +
                           " " + TextOf(at("Value")));
        }
        return rows;
    }

    // Writes past the game's own sync, as if another device had uploaded. Nobody reads the answer,
    // so the short wait gives the write time to arrive.
    void PutInCloud(const std::string& node, const Json& value) {
        BackendLink::Begin(nullptr, &BackendClient::WriteTree,
                           "UserData/" + *FirebaseAuth::I().GetUserId() + "/" + node, value.dump());
        Wait(0.1);
    }

    // Returns what the callback reported, and false if the routine ends without a call. The
    // captured local is valid throughout, because the function does not return before the routine
    // has stopped.
    bool Sync() {
        bool succeeded = false;
        const RoutineId sync =
            FirebaseServer::I().LoadPlayer(false, [&](bool success) { succeeded = success; });
        WaitUntil([&] { return !sync.IsRunning(); });
        return succeeded;
    }

    void ExpectOutage() { ExpectError("The server cannot be reached"); }

    /// The player's own score on the global board, as the backend ranks it; -1 with no place.
    int GlobalBest() {
        std::optional<int> best;
        // The value is empty until the answer comes, so -1 for a missing row can be told from no
        // answer yet.
        FirebaseServer::I().GetMyRank(
            1, [&best](const FirebaseServer::OwnRow& own) { best = own ? own->Score : -1; });
        WaitUntil([&best] { return best.has_value(); });
        return *best;
    }

    Json CloudData() {
        const auto reply = BackendLink::Begin(&FirebaseServer::I(), &BackendClient::ReadTree,
                                              "UserData/" + *FirebaseAuth::I().GetUserId() + "/Data");
        WaitUntil([&reply] { return reply->has_value(); });
        // There are three layers: whether the reply has arrived, whether the request succeeded,
        // and whether the node exists. A missing node is read as JSON null.
        return Json::parse((**reply)->value_or("null"));
    }

    /// The grants that the backend keeps for the account that is signed in.
    Json AccountGrants() {
        const auto reply = BackendLink::Begin(&FirebaseServer::I(), &BackendClient::ReadGrants);
        WaitUntil([&reply] { return reply->has_value(); });
        return Json::parse(***reply)["grants"];
    }

    /// Another install of the account that is signed in has bought the product, which brought these goods.
    void BoughtElsewhere(const std::string& product, const Json& goods) {
        // A grant names all goods, so those not given are filled with zero or false before the
        // given ones are laid over them.
        Json all{{"coins", 0},    {"hammers", 0},   {"colors", 0},
                 {"pass", false}, {"noAds", false}, {"season", 0}};
        all.update(goods);
        const Json grant{{"userId", *FirebaseAuth::I().GetUserIdReal()},
                         {"id", Device::NewId()},
                         {"product", product},
                         {"goods", all}};
        // The grant goes to the backend alone. This install learns of it when it next asks for the
        // account's grants.
        BackendLink::Begin(nullptr, &BackendClient::KeepGrant, grant.dump());
    }

    /// Plays on another device, or on this one again.
    void SwitchTo(const TempFolder& player, const Presets& presets = {}) {
        // The folder has to be set before the start, which reads it. Passing the current folder
        // again amounts to a restart that keeps the stored data.
        setup.host.options.dataDir = player.Path();
        StartAtHome(presets);
        BackToHome();
    }

    void BuyInShop(const std::string& button) {
        Go("Home/OnShopClicked");
        Buy("Shop/" + button);
        Wait(1.5);
        Go("Shop/OnCloseClicked");
    }

    // Raises the count of games without playing. That puts this install's summary ahead, so its
    // next start uploads instead of downloading.
    void PlayAGame() {
        Do(fmt::format("pref gamesCount {}",
                       Pref("gamesCount").is_null() ? 1 : Pref("gamesCount").get<int>() + 1));
    }

    // The game has to quit first, as it holds the sign-in while it runs. The save and the
    // purchases in the folder stay.
    void LoseSignIn() {
        Quit();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("credentials-")) std::filesystem::remove(entry);
        }
    }

    /// Waits for a download's reload.
    void Synced() {
        Wait(1);
        Settle();
        BackToHome();
    }

    // Members are destroyed in reverse order, so the process goes before the folder in which it
    // keeps its database.
    TempFolder serverFolder;
    std::optional<ChildProcess> server;
};

TEST_F(Online, TwoGamesMeetOnTheBoardAndHandOverAnAccount) {
    Serve();
    const TempFolder second;

    // Two cubes of index 9, worth 1024 each, lie side by side. Once the game is played they merge
    // into index 10, worth 2048, which gives the score 700 + 2048 checked at the end.
    SwitchTo(folder, {{"gameData", SavedGame({{9, -1.5f}, {9, -0.54f}}, 700, 9)}});
    Introduce("Ada", 1);
    SwitchTo(second);
    Introduce("<size=90>Bo", 2);
    Go("Home/OnLeaderboardClicked");
    EXPECT_EQ(TextOf("Leaderboard/CountryNameText"), "DE");
    EXPECT_THAT(Board(), ElementsAre("<size=90>Bo panda de 2", "Ada fox de 1024", "<size=90>Bo panda de 2"));
    // The name contains what looks like a markup tag. It must be shown letter by letter, not
    // obeyed.
    EXPECT_TRUE(ObjectAt("Leaderboard/Name").Get<render::Label>()->style.plain);

    SwitchTo(folder);
    Go("Home/OnLeaderboardClicked");
    Tap("Leaderboard/OnGlobalClicked");
    Wait(0.1);
    EXPECT_FALSE(IsInteractable("Leaderboard/OnGlobalClicked"));
    EXPECT_THAT(Board(), ElementsAre("Ada fox de 1024", "Ada fox de 1024", "<size=90>Bo panda de 2"));
    Go("Leaderboard/OnCloseClicked");

    SignIn();
    Go("Home/OnPlayClick");
    WaitFor("Rating");
    Go("Rating/OnLaterClicked");
    Do("background");
    SwitchTo(folder);
    // Bought after the last upload, with the summaries level.
    Do("pref diamond 1234");
    Do("pref battlePassBought 1");
    SignOut();
    // Signing out has to upload first, even though the summaries do not show these last changes,
    // and to empty the install after that. The second device below proves that the upload took
    // place.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Pref("gameData").is_null());

    SwitchTo(second);
    SignIn();
    EXPECT_EQ(Coins(), 1234);
    EXPECT_EQ(Pref("battlePassBought"), 1);
    Go("Home/OnPlayClick");
    EXPECT_EQ(State()["score"], 700 + 2048);
    EXPECT_EQ(State()["cubes"][0]["index"], 10);
    EXPECT_EQ(TextOf("Game/LeaderboardGlobalRankText"), "#1");
    Quit();
}

TEST_F(Online, APurchaseIsNeverWipedByAnotherDeviceOnTheSameAccount) {
    Serve();
    const TempFolder second;

    SwitchTo(folder, {{"diamond", 50}, {"gamesCount", 3}});
    SignIn();
    SwitchTo(second);
    SignIn();
    ASSERT_EQ(Coins(), 50);

    SwitchTo(folder);
    Go("Home/OnShopClicked");
    Buy("Shop/OnBoughtPack01");
    Wait(1.5);
    Buy("Shop/OnBoughtPack02");
    Wait(1.5);
    Go("Shop/OnCloseClicked");
    // The two packs bring 600 and 1500 coins: 50 + 600 + 1500 = 2150.
    ASSERT_EQ(Coins(), 2150);
    // Sent up at once, though the summaries are level.
    EXPECT_EQ(CloudData()["CoinQuantity"], 2150);

    // Its summary is ahead, so it uploads its own progress, but with the account's purchases added.
    SwitchTo(second);
    // This device still holds 50 coins. Uploading its own save unchanged would erase the 2100
    // bought elsewhere, so the grants must be added to it first.
    PlayAGame();
    SwitchTo(second);
    EXPECT_EQ(Coins(), 2150);

    // The first device downloads, keeps what it bought, and sends it up again.
    SwitchTo(folder);
    Synced();
    EXPECT_EQ(Coins(), 2150);
    // The lead now passes back and forth between the devices. The sum has to stay at 2150, as each
    // grant counts once whichever save wins.
    SwitchTo(second);
    PlayAGame();
    SwitchTo(second);
    SwitchTo(folder);
    PlayAGame();
    PlayAGame();
    SwitchTo(folder);
    Synced();
    EXPECT_EQ(Coins(), 2150);

    // Another account does not receive them.
    SignOut();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Online, APurchaseReachesEveryInstallOfTheAccountWhateverItsSavesSay) {
    Serve();
    const TempFolder second, third;
    SwitchTo(folder, {{"gamesCount", 3}});
    SignIn();
    SwitchTo(second, {{"gamesCount", 3}});
    SignIn();
    const int before = Coins();

    // Bought on the first, with the summaries level, and each id its own, with the counter of old gone.
    SwitchTo(folder);
    BuyInShop("OnBoughtPack01");
    // The ids must not depend on this stored counter, so it is spoilt between the two purchases.
    Do("pref PaidGrantNumber \"junk\"");
    BuyInShop("OnBoughtPack02");
    const Json ids = CloudData()["PaidGrants"];
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE(Device::IsId(ids[0].get<std::string>()));
    SignOut();

    // The second never downloaded them; it plays a game and uploads, with them added.
    SwitchTo(second);
    PlayAGame();
    SwitchTo(second);
    EXPECT_EQ(Coins(), before + 2100);
    SwitchTo(folder);
    SignIn();
    EXPECT_EQ(Coins(), before + 2100);

    // A guest with a game more signs in and uploads over the account, with the purchases added.
    SignOut();
    SwitchTo(third);
    PlayAGame();
    PlayAGame();
    PlayAGame();
    PlayAGame();
    const int guests = Coins();
    SignIn();
    // The guest's save replaces that of the account, so the base is the guest's coins. The
    // account's purchases come on top and are not lost with the old save.
    EXPECT_EQ(Coins(), guests + 2100);
    SwitchTo(folder);
    SignIn();
    EXPECT_EQ(Coins(), guests + 2100);
}

// The road on which the kill trial found 200 coins "too many": they were spent in play and never uploaded.
TEST_F(Online, AnInstallWhoseSaveLosesToMoreGamesHoldsTheAccountsSaveAndEachPurchaseOnce) {
    Serve();
    const TempFolder second;
    SwitchTo(folder, {{"highestScore", "500"}, {"diamond", 0}});
    SignIn();
    BuyInShop("OnBoughtPack03");
    ASSERT_EQ(CloudData()["CoinQuantity"], 3000);

    // Coins spent in play, and a bundle bought while the backend is away: neither reaches the account's save.
    Go("Home/OnPlayClick");
    Tap("StartFrom/OnCoinBoostClicked");
    Go("StartFrom/OnStartClicked");
    Do("service backend fail");
    ExpectOutage();
    // With the backend away, neither asking for the account's grants nor recording the new one
    // succeeds. The purchase still pays at once and is kept on the device until it can be sent.
    ExpectError("ReadGrants-Error");
    ExpectError("KeepGrant-Error");
    Go("Game/OnPauseClicked");
    Go("Pause/OnHomeClicked");
    BackToHome();
    BuyInShop("OnBoughtMaster");
    // The pack gave 3000, the boost cost 100 and the bundle brought 1500, which leaves 4400 on
    // this device alone.
    ASSERT_EQ(Coins(), 3000 - 100 + 1500);
    Quit();

    // The other install signs in, plays a game more and uploads: the account's save, with what it lacks.
    SwitchTo(second);
    SignIn();
    PlayAGame();
    PlayAGame();
    SwitchTo(second);
    EXPECT_EQ(Coins(), 3000);

    // Its save wins, and the bundle, sent now, is added once. The coins spent here were never the account's.
    SwitchTo(folder);
    Synced();
    // The winning save holds 3000, and the bundle adds 1500. The result is 4500, not 4400, because
    // the 100 spent here were part of the losing save.
    EXPECT_EQ(Coins(), 3000 + 1500);
    EXPECT_EQ(CloudData()["CoinQuantity"], 3000 + 1500);
    EXPECT_EQ(CloudData()["PaidGrants"].size(), 2u);
    SwitchTo(second);
    Synced();
    EXPECT_EQ(Coins(), 3000 + 1500);
}

TEST_F(Online, PreferencesStartedAfreshUnderASessionDownloadFirst) {
    Serve();
    const TempFolder second;
    SwitchTo(folder, {{"diamond", 50}});
    SignIn();
    BuyInShop("OnBoughtPack02");
    Quit();
    // The preferences are spoilt while the session's own file stays. An empty install that is
    // still signed in must fetch the account's save, not overwrite it with nothing.
    std::ofstream(folder.Path() / "prefs.db", std::ios::trunc) << "junk";
    ExpectError("The preferences were damaged");

    SwitchTo(folder);
    Synced();
    EXPECT_FALSE(FirebaseAuth::I().IsAnonymous());
    // The 50 coins of the start and the pack's 1500 are back, although the device itself
    // remembered neither.
    EXPECT_EQ(Coins(), 1550);
    PlayAGame();
    SwitchTo(folder);
    SwitchTo(second);
    SignIn();
    EXPECT_EQ(Coins(), 1550);
}

TEST_F(Online, WhatIsSoldOnceIsUnlockedInsteadOfSoldAgain) {
    StartAtHome();
    SignIn();
    // Another install of the account has bought the season's premium since this one's last sync.
    const int season = GameData::CurrentMergePass().Year() * 100 + GameData::CurrentMergePass().Month();
    BoughtElsewhere("plinthar.season_premium", {{"pass", true}, {"season", season}});
    Go("Home/OnBattlePassClicked");
    Go("MergePass/OnButtonActivateClicked");
    Tap("MergePassActivate/OnBoughtBattlePass");
    Wait(1);
    EXPECT_EQ(State()["sheet"], nullptr);
    EXPECT_EQ(Pref("battlePassBought"), 1);
    EXPECT_NE(Top(), "MergePassActivate");
    // Still the single grant from the other install. A second one would mean that the tap had sold
    // premium again.
    EXPECT_EQ(AccountGrants().size(), 1u);
}

TEST_F(Online, AdRemovalBoughtOnAnotherInstallEndsTheBannerAndItsOffersHere) {
    StartAtHome();
    SignIn();
    Go("Home/OnShopClicked");
    Go("Shop/OnCloseClicked");
    // The banner has to be on screen first, or its absence at the end would prove nothing.
    WaitUntil([this] { return Shows("Banner/Ad"); });
    BoughtElsewhere("plinthar.remove_ads", {{"noAds", true}});
    Tap("Home/OnBoughtRemoveAd");
    Wait(1);
    EXPECT_EQ(State()["sheet"], nullptr);
    EXPECT_EQ(State()["overlay"], nullptr);
    EXPECT_EQ(Pref("RemoveAds"), 1);
    EXPECT_FALSE(Shows("Banner/Ad"));
    EXPECT_FALSE(Shows("Home/OnBoughtRemoveAd"));
}

TEST_F(Online, AdRemovalReachesAnInstallThatDownloadsTheSaveOfTheOneThatBoughtIt) {
    Serve();
    const TempFolder second;
    SwitchTo(folder, {{"gamesCount", 3}});
    SignIn();
    Buy("Home/OnBoughtRemoveAd");
    Wait(1.5);
    // The save lists the grant, though ad removal stays out of it.
    ASSERT_EQ(CloudData()["PaidGrants"].size(), 1u);

    SwitchTo(second);
    SignIn();
    // The flag is not copied from the save. It has to follow from the grant that the save lists.
    EXPECT_EQ(Pref("RemoveAds"), 1);
    EXPECT_FALSE(Shows("Home/OnBoughtRemoveAd"));
}

// The purchase button asks the backend for the account's grants before it opens the store's sheet.
// If that answer comes after the wait was given up and a game was begun, neither a sheet nor an
// overlay nor a stopped clock may appear.
TEST_F(Online, ALateAnswerOfTheAccountsGrantsOpensNoSheetAfterThePlayerHasMovedOn) {
    StartAtHome();
    SignIn();
    Go("Home/OnBattlePassClicked");
    Go("MergePass/OnButtonActivateClicked");
    Do("service backend hold");
    Tap("MergePassActivate/OnBoughtBattlePass");
    WaitUntil([this] { return State()["overlay"] == "TIME OUT"; });
    // The overlay takes about two seconds to go away, and until then the close button cannot be
    // used.
    Wait(2.1);
    Go("MergePassActivate/OnButtonCloseClicked");
    Go("MergePass/OnButtonCloseClicked");
    Go("Home/OnPlayClick");
    Do("service backend ok");
    Wait(1);
    EXPECT_EQ(State()["sheet"], nullptr);
    EXPECT_EQ(State()["overlay"], nullptr);
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_EQ(Pref("battlePassBought"), 0);
}

TEST_F(Online, ALateAnswerOfTheAccountsGrantsGivesNothingToTheNextOne) {
    StartAtHome();
    SignIn();
    // Gives the account a grant, so the answer that is held back below really contains something
    // to hand out.
    BuyInShop("OnBoughtPack02");
    SignOut();
    SignIn();
    ASSERT_GE(Coins(), 1500);
    Go("Home/OnBattlePassClicked");
    Go("MergePass/OnButtonActivateClicked");
    Do("service backend hold");
    Tap("MergePassActivate/OnBoughtBattlePass");
    WaitUntil([this] { return State()["overlay"] == "TIME OUT"; });
    // Signed out meanwhile, as the settings would, before the answer comes.
    GameData::ClearSave();
    FirebaseAuth::I().SignOut();
    Do("service backend ok");
    Wait(1);
    EXPECT_EQ(Coins(), 0);
    // The answer belongs to the account that has left. Neither its coins nor its grants may enter
    // the cleared save.
    EXPECT_TRUE(GameData::HeldGrants().empty());
}

TEST_F(Online, ALateAnswerToADeletionOnlySignsOut) {
    StartAtHome();
    SignIn();
    Go("Home/OnSettingClicked");
    Do("service backend hold");
    Go("StateSetting/OnDeleteAccountClicked");
    Tap("DeleteAccountConfirm/OnYesClicked");
    WaitUntil([this] { return State()["overlay"] == "TIME OUT"; });
    Wait(2.1);
    Go("StateSetting/OnCloseClicked");
    // Bought while the deletion is still undecided. The late success ends the account but must not
    // take these coins from the player.
    BuyInShop("OnBoughtPack06");
    const int coins = Coins();
    Go("Home/OnPlayClick");
    Wait(0.5);
    ASSERT_TRUE(Popups().empty());
    Do("service backend ok");
    // The account has gone under its session.
    ExpectError("You are not signed in");
    ExpectError("task.IsFaulted");
    Wait(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_GE(coins, 24000);
    // Still in the game, with no reload.
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(State()["waiting"].is_null());
    EXPECT_TRUE(FirebaseAuth::I().IsAnonymous());

    // What was bought goes with the guest to the next account.
    StartAtHome();
    BackToHome();
    SignIn("Bo");
    // The coins go to the new account as part of the guest's progress. The grant is recorded there
    // once and not paid a second time.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(CloudData()["CoinQuantity"], coins);
    EXPECT_EQ(AccountGrants().size(), 1u);
}

// The purchase could not be recorded before the sign-in was lost, so it waits on the device, tied
// to the account that made it. Another account signing in there must not receive it.
TEST_F(Online, APurchaseThatLostItsSignInGoesToItsOwnAccountAlone) {
    Serve();
    SwitchTo(folder);
    SignIn();
    const int before = Coins();
    Do("service backend fail");
    ExpectOutage();
    BuyInShop("OnBoughtPack01");
    Do("service backend ok");
    ExpectError("KeepGrant-Error");
    // Unlike signing out, this leaves the unsent purchase behind in the folder.
    LoseSignIn();

    SwitchTo(folder);
    SignIn("Bo");
    EXPECT_EQ(CloudData()["CoinQuantity"], before);
    SignOut();
    SignIn();
    // The 600 coins of the pack arrive with the right account and are sent up with its save.
    EXPECT_EQ(Coins(), before + 600);
    EXPECT_EQ(CloudData()["CoinQuantity"], before + 600);
}

TEST_F(Online, APassBoughtInANewMonthSurvivesADownloadOfTheMonthBefore) {
    SetNow(2025, 4, 2);
    StartAtHome();
    SignIn();
    // Another device played on last month, after this one's last sync; this one was offline since.
    Json ahead = GameData::GetCloudSave();
    ahead["CurrentGameCount"] = 12;
    ahead["CurrentMergePassMonth"] = 3;
    // The summary and the save are separate nodes. The game compares summaries first, so without
    // this one it would not notice that the cloud is ahead.
    PutInCloud("Meta", {{"CurrentGameCount", 12}, {"CurrentScore", 0}});
    PutInCloud("Data", ahead);

    Go("Home/OnBattlePassClicked");
    Wait(0.5);
    Settle();
    Go("MergePass/OnButtonActivateClicked");
    Buy("MergePassActivate/OnBoughtBattlePass");
    // The purchase goes up at once, which here downloads first and reloads the scene.
    WaitUntil([this] { return State()["scene"] == 0 || Pref("gamesCount") == 12; }, 5);
    Wait(1);
    Settle();
    BackToHome();
    // The count of games comes from the download, but April's premium, bought before it, must not
    // be replaced by March's state.
    EXPECT_EQ(Pref("gamesCount"), 12);
    EXPECT_EQ(Pref("battlePassBought"), 1);
    EXPECT_EQ(Pref("mergePassBuyTime_Month"), 4);
    EXPECT_EQ(CloudData()["IsBattlePassBought"], true);
}

TEST_F(Online, APurchaseStaysWithItsAccountWhenTheSessionEndsForGood) {
    Serve();
    const TempFolder second;
    // Gives Bo an account with no coins beforehand, so that any coin found there at the end must
    // have come from the other player's purchases.
    SwitchTo(second);
    SignIn("Bo");
    // Bought as a guest, which the account takes along, and then in the account.
    SwitchTo(folder);
    Go("Home/OnShopClicked");
    Buy("Shop/OnBoughtPack01");
    Wait(1.5);
    Go("Shop/OnCloseClicked");
    SignIn();
    Go("Home/OnShopClicked");
    Buy("Shop/OnBoughtPack02");
    Wait(1.5);
    Go("Shop/OnCloseClicked");
    // The guest's pack of 600 and the account's pack of 1500 both belong to the account now.
    ASSERT_EQ(CloudData()["CoinQuantity"], 2100);

    // The session cannot be renewed, so the install plays on as a guest, with what it has stored.
    SQLite::Database stored(serverFolder.Path() / "backend.db", SQLite::OPEN_READWRITE);
    // The session is aged by 31 days, past its lifetime, and has no renewal to fall back on, so it
    // is over for good.
    stored.exec("UPDATE sessions SET last_used = last_used - 31 * 24 * 60 * 60, renewal_hash = NULL");
    EXPECT_FALSE(Sync());
    SwitchTo(folder);
    ASSERT_TRUE(FirebaseAuth::I().IsAnonymous());
    SignIn("Bo");
    // The install still stored 2100 coins as a guest, but they were the first account's and must
    // not go over to this one.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(CloudData()["CoinQuantity"], 0);
}

TEST_F(Online, CoinsAloneSurviveASignOutAndAWrongPasswordIsExplained) {
    StartAtHome();
    SignIn();
    // These coins come from no purchase, so no grant could restore them. They survive only if
    // signing out uploads the save.
    Do("pref diamond 600");
    SignOut();
    ASSERT_EQ(Coins(), 0);

    Go("Home/OnSettingClicked");
    Tap("StateSetting/OnGoogleClicked");
    SubmitAccount("wrong horse");
    Wait(0.1);
    // The sheet stays open with the reason, and cancelling it is what ends the attempt with the
    // errors announced below.
    EXPECT_THAT(TextOf("Sheet/Status"), HasSubstr("Wrong password"));
    ExpectError("GoogleSignIn Fail");
    ExpectError("cancelled");
    Go("Sheet/Cancel");
    Go("StateSetting/OnCloseClicked");

    SignIn();
    EXPECT_EQ(Coins(), 600);
    // Later syncs with level summaries transfer nothing.
    StartAtHome({{"diamond", 50}});
    EXPECT_FALSE(FirebaseAuth::I().IsAnonymous());
    EXPECT_EQ(Coins(), 50);

    std::ifstream log(folder.Path() / "log.txt");
    // Both passwords used here contain this word, so no line of the log may have it.
    for (std::string line; std::getline(log, line);) EXPECT_THAT(line, testing::Not(HasSubstr("horse")));
}

TEST_F(Online, ASignOutThatFailsOrTimesOutKeepsEverything) {
    StartAtHome({{"diamond", 600}});
    SignIn();
    Go("Home/OnSettingClicked");
    Do("network off");
    ExpectError("LoadPlayer-NoInternet");
    Tap("StateSetting/OnSignOutClicked");
    // Signing out saves first. If that is impossible, the player stays signed in with all data in
    // place.
    EXPECT_EQ(State()["overlay"], "SAVE FAILED");
    Wait(2.1);

    Do("network on");
    Do("service backend hold");
    Tap("StateSetting/OnSignOutClicked");
    WaitUntil([this] { return State()["overlay"] == "TIME OUT"; });
    Wait(2.1);
    // The late answer finds the overlay waiting again, but for something else.
    Go("StateSetting/OnCloseClicked");
    // Marks the name as already asked for, so the tap opens the leaderboard itself and not the
    // name input.
    Do("pref ShowedInputNamePanel 1");
    Tap("Home/OnLeaderboardClicked");
    Do("service backend ok");
    Wait(1);
    // The answer to the sign-out arrives while the overlay waits for the leaderboard. It must not
    // be taken for a current one, which would sign the player out or disturb the board.
    EXPECT_EQ(Top(), "Leaderboard");
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(FirebaseAuth::I().IsAnonymous());
}

TEST_F(Online, DeletingTheAccountNeedsAYesAndTheBackend) {
    StartAtHome({{"diamond", 600}});
    SignIn();
    Go("Home/OnSettingClicked");
    // The confirmation opens anew for each answer, so refusing, failing and succeeding all start
    // from the same settings screen.
    const auto answer = [this](const std::string& button) {
        Go("StateSetting/OnDeleteAccountClicked");
        Tap("DeleteAccountConfirm/" + button);
    };
    answer("OnNoClicked");
    Settle();
    Do("service backend fail");
    ExpectOutage();
    answer("OnYesClicked");
    Wait(0.1);
    EXPECT_EQ(State()["overlay"], "DELETE FAILED");
    EXPECT_EQ(Coins(), 600);

    Wait(2.1);
    Do("service backend ok");
    answer("OnYesClicked");
    ThroughSplash();
    SignIn();
    // The same name and password now open a new, empty account. Coins here would mean that the
    // save had outlived the deletion.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Online, AMalformedCloudSaveChangesNothing) {
    StartAtHome({{"diamond", 600}, {"gameData", SavedGame({{3, 0}})}});
    SignIn();
    const Json before = GameData::GetCloudSave();
    Json ahead = before;
    // A whole number written as a floating one is usable, so this is not what makes the cases
    // below fail.
    ahead["CurrentGameCount"] = 12.0;
    ahead["CoinQuantity"] = 5;
    // Works on a copy, so each case has one wrong value in an otherwise usable save.
    const auto with = [&ahead](const char* key, const Json& value) {
        Json data = ahead;
        data[key] = value;
        return data;
    };
    PutInCloud("Meta", {{"CurrentGameCount", 12}, {"CurrentScore", 100}});
    ExpectError("The cloud save has no usable");
    // The cases are no save, no object, missing entries, text for a number, a number too large for
    // an int, and a list of the right length with entries of the wrong type.
    for (const Json& data : {Json(), Json("text"), Json{{"CoinQuantity", 5}}, with("BonusBankExp", "7"),
                             with("MergePassExp", 1e12), with("BattleClaimed", Names(31, "yes"))}) {
        PutInCloud("Data", data);
        EXPECT_FALSE(Sync()) << data;
        // The whole save is checked before any of it is applied. Otherwise the 5 coins could
        // already have replaced the 600 when the bad entry was found.
        EXPECT_EQ(GameData::GetCloudSave(), before) << data;
    }

    // Odd, but usable.
    ahead["HammerQuantity"] = -3;
    ahead["FreeClaimed"] = std::vector(30, true);
    ahead["BattleClaimed"][30] = true;
    ahead["DisplayName"] = "";
    const Json name = Pref("DisplayName");
    PutInCloud("Data", with("CurrentSaveGame", "{}"));
    EXPECT_TRUE(Sync());
    // The negative count of hammers is raised to 0 and does not spoil the rest of the save.
    EXPECT_EQ(Wallet(), std::tuple(5, 0, 1));
    EXPECT_EQ(Pref("gameData"), "");
    EXPECT_EQ(Pref("DisplayName"), name);
    // The pass has 31 levels, so a free list of 30 entries is passed over as a whole, although its
    // first entry is true. The premium list has the right length and is taken.
    EXPECT_NE(Pref("mergePassClaim_free_1"), 1);
    EXPECT_EQ(Pref("mergePassClaim_battle_31"), 1);

    // The summary still promises a game that is not there, which must not reload the scene for ever.
    StartAtHome();
}

TEST_F(Online, ADownloadedNameIsHeldToWhatTheNameFieldTakes) {
    StartAtHome();
    SignIn();
    Json ahead = GameData::GetCloudSave();
    ahead["CurrentGameCount"] = 12;
    // The tab is trimmed and the rest cut to twenty characters, so "Ada" and 17 letters remain.
    ahead["DisplayName"] = "\tAda" + std::string(300, 'a');
    PutInCloud("Meta", {{"CurrentGameCount", 12}, {"CurrentScore", 0}});
    PutInCloud("Data", ahead);
    EXPECT_TRUE(Sync());
    const std::string name = "Ada" + std::string(17, 'a');
    EXPECT_EQ(Pref("DisplayName"), name);

    FirebaseServer::I().CheckAndPostScore(9);
    Wait(0.1);
    std::optional<std::string> posted;
    FirebaseServer::I().GetMyRank(
        0, [&posted](const FirebaseServer::OwnRow& row) { posted = row ? row->Name : "no row"; });
    WaitUntil([&posted] { return posted.has_value(); });
    // The board must get the shortened name as well, not the one that was downloaded.
    EXPECT_EQ(posted, name);
}

TEST_F(Online, AnInstallThatLostItsSignInTakesANewIdentityAndKeepsItsData) {
    StartAtHome({{"diamond", 700}, {"gameData", SavedGame({{9, -1.5f}, {9, -0.54f}}, 700, 9)}});
    ASSERT_TRUE(FirebaseAuth::I().IsLoggedIn());
    const std::string before = *FirebaseAuth::I().GetUserIdReal();
    LoseSignIn();

    StartAtHome();
    Wait(0.5);
    ASSERT_TRUE(FirebaseAuth::I().IsLoggedIn());
    // The old identity cannot be proved any more, so the backend gives a new one. The coins and
    // the running game stay, as they are stored apart from the sign-in.
    EXPECT_NE(FirebaseAuth::I().GetUserIdReal(), before);
    EXPECT_EQ(Coins(), 700);
    BackToHome();
    Go("Home/OnPlayClick");
    EXPECT_EQ(State()["score"], 700);
    // It is on the boards under its new name, which it keeps.
    FirebaseServer::I().CheckAndPostScore(9);
    Wait(0.1);
    const std::optional<std::string> guest = FirebaseAuth::I().GetUserId();
    StartAtHome();
    EXPECT_EQ(FirebaseAuth::I().GetUserId(), guest);
    std::optional<std::string> row;
    FirebaseServer::I().GetMyRank(0, [&row](const FirebaseServer::OwnRow& own) { row = own ? own->Id : ""; });
    WaitUntil([&row] { return row.has_value(); });
    EXPECT_EQ(row, FirebaseAuth::I().GetUserId());
}

TEST_F(Online, AGuestWhoseDeviceIdIsLostKeepsItsPlaceOnTheBoards) {
    // An emptied file and a missing one are tried in turn. Both must lead back to the same guest.
    for (const bool emptied : {true, false}) {
        // Index 6 is posted first and 9 later, so a best of 9 under the same id shows that the row
        // was continued and not begun again.
        StartAtHome({{"diamond", 700}, {"highestIndex", 6}});
        FirebaseServer::I().CheckAndPostScore(6);
        const std::optional<std::string> guest = FirebaseAuth::I().GetUserId();
        Quit();
        const auto file = folder.Path() / "device-id";
        // The two branches have different types, so both are cast to void for the conditional to
        // compile.
        emptied ? static_cast<void>(std::ofstream(file, std::ios::trunc)) : static_cast<void>(remove(file));

        StartAtHome();
        EXPECT_EQ(FirebaseAuth::I().GetUserId(), guest);
        EXPECT_EQ(Coins(), 700);
        FirebaseServer::I().CheckAndPostScore(9);
        Wait(0.1);
        // A guest sign-in of its own, after a sign-out, is the same guest still.
        BackendLink::SignOut();
        FirebaseAuth::I().SignInAnonymous();
        WaitUntil([] { return FirebaseAuth::I().IsLoggedIn(); });
        EXPECT_EQ(FirebaseAuth::I().GetUserId(), guest);
        EXPECT_EQ(GlobalBest(), 9);
        Quit();
        // Wipes the install, so the second round begins with a new guest and not with the row of
        // the first.
        std::filesystem::remove_all(folder.Path());
    }
}

TEST_F(Online, AGuestWhoSignedInToAnAccountIsTheSameGuestAfterItsSignOut) {
    StartAtHome();
    FirebaseServer::I().CheckAndPostScore(6);
    const std::optional<std::string> guest = FirebaseAuth::I().GetUserId();
    SignIn();
    Quit();
    // The id goes missing while the account is signed in, so the guest's identity has to be
    // recovered at the sign-out and not at the start.
    std::filesystem::remove(folder.Path() / "device-id");

    StartAtHome();
    BackToHome();
    SignOut();
    WaitUntil([] { return FirebaseAuth::I().IsLoggedIn(); });
    EXPECT_EQ(FirebaseAuth::I().GetUserId(), guest);
    // Its row went to the account at the sign-in; what it posts as the guest again is its own.
    EXPECT_EQ(GlobalBest(), -1);
    FirebaseServer::I().CheckAndPostScore(6);
    Wait(0.1);
    EXPECT_EQ(GlobalBest(), 6);
}

TEST_F(Online, ADamagedBackendDatabaseIsSetAsideAndTheGameSignsInAgain) {
    StartAtHome({{"diamond", 700}, {"highestIndex", 9}});
    SignIn();
    Quit();
    const auto database = folder.Path() / "backend" / "backend.db";
    // The content is long but is no database, which differs from the emptied file further down.
    std::ofstream(database, std::ios::trunc) << std::string(8192, 'x');
    // The first name for a damaged copy is already taken, so the new one must become number 2 and
    // leave this file as it is.
    std::ofstream(database.string() + ".damaged-1") << "an earlier one";

    // The account went with the database, so the player is a guest again at once, and on the boards from
    // the next start.
    ExpectError("It is kept as " + database.string() + ".damaged-2");
    StartAtHome();
    EXPECT_TRUE(FirebaseAuth::I().IsLoggedIn());
    EXPECT_TRUE(FirebaseAuth::I().IsAnonymous());
    // The first start after the loss signs the guest in, and the next one finds it signed in and
    // posts the best cube.
    StartAtHome();
    BackToHome();
    EXPECT_EQ(GlobalBest(), 9);
    // Signed in again, the account is made anew and receives the save.
    SignIn();
    EXPECT_EQ(CloudData()["CoinQuantity"], 700);
    Quit();
    // A database that is gone or emptied is the same.
    for (const bool emptied : {false, true}) {
        emptied ? static_cast<void>(std::ofstream(database, std::ios::trunc))
                : static_cast<void>(std::filesystem::remove(database));
        StartAtHome();
        EXPECT_TRUE(FirebaseAuth::I().IsLoggedIn());
        EXPECT_TRUE(FirebaseAuth::I().IsAnonymous());
        BackToHome();
        SignIn();
        Quit();
    }

    std::ifstream log(folder.Path() / "log.txt");
    int damaged = 0;
    for (std::string line; std::getline(log, line);) damaged += line.find("damaged") != std::string::npos;
    EXPECT_EQ(damaged, 1);
    std::ifstream earlier(database.string() + ".damaged-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier one");
}

TEST_F(Online, WhatAnAccountBoughtOutlivesTheBuiltInBackendsDatabase) {
    StartAtHome();
    SignIn();
    // Taken before the purchase, with the 600 coins of the pack added by hand, so the later checks
    // do not depend on what the purchase stored.
    const int coins = Coins() + 600;
    BuyInShop("OnBoughtPack01");
    Quit();
    std::ofstream(folder.Path() / "backend" / "backend.db", std::ios::trunc) << std::string(8192, 'x');
    ExpectError("It is kept as");

    // The account went with the database, as if deleted, so the purchase goes with the guest to the next.
    StartAtHome();
    BackToHome();
    EXPECT_EQ(Coins(), coins);
    SignIn();
    EXPECT_EQ(CloudData()["CoinQuantity"], coins);
    // The new database knew nothing of the purchase, so the game has to record it again, and once
    // only.
    EXPECT_EQ(AccountGrants().size(), 1u);
    SignOut();
    SignIn();
    // Signing out and in again puts the save and the recorded grant together. The pack is already
    // part of the save and must not be added a second time.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(Online, AGuestWhoSignsInBringsItsRowAndIsOnTheBoardsOnce) {
    StartAtHome({{"gameData", SavedGame({{9, -1.5f}, {9, -0.54f}}, 700, 9)}});
    Go("Home/OnPlayClick");
    WaitFor("Rating");
    Go("Rating/OnLaterClicked");
    Go("Compliment/OnNoThanksClicked");
    Go("Game/OnPauseClicked");
    Go("Pause/OnHomeClicked");
    BackToHome();
    SignIn();

    const std::string account = *FirebaseAuth::I().GetUserId();
    for (const std::string& board : {std::string("Global"), "Country_" + GameData::CountryCode()}) {
        const auto rows = BackendLink::Begin(&FirebaseServer::I(), &BackendClient::Top, board, "1");
        WaitUntil([&rows] { return rows->has_value(); });
        ASSERT_TRUE(**rows) << board;
        ASSERT_EQ((**rows)->size(), 1) << board;
        // Boards hold the index of the cube and not its worth: 10 stands for 2048. The one row
        // belongs to the account, so the guest's was moved and not copied.
        EXPECT_EQ(std::tie((**rows)->at(0).id, (**rows)->at(0).value), std::make_tuple(account, 10)) << board;
    }
    Go("Home/OnUserDetailClicked");
    EXPECT_EQ(TextOf("UserDetail/CountryRankText"), "#1");
    EXPECT_EQ(TextOf("UserDetail/GlobalRankText"), "#1");
}

TEST_F(Online, WithoutTheBackendTheGameStaysPlayable) {
    // Starts without waiting for Home, so the backend can be made to fail before the first sign-in
    // is answered.
    Start();
    Do("service backend fail");
    ExpectOutage();
    ExpectError("SignInAnonymouslyAsync-Error");
    Settle();
    // The configuration must count as finished even without an answer, since the game would
    // otherwise go on waiting for it.
    EXPECT_TRUE(*FirebaseRemoteConfigMgr::isFinish);
    Go("Home/OnLeaderboardClicked");
    EXPECT_EQ(State()["overlay"], "LOAD LEADERBOARD FAILED");
    Wait(2);
    Go("Leaderboard/OnCloseClicked");

    // Empties the list of events, so the count below covers just the attempt that opening the
    // settings makes.
    Events();
    Go("Home/OnSettingClicked");
    EXPECT_EQ(Events()["errors"].size(), 2) << "one attempt, and its reason";
    Go("StateSetting/OnCloseClicked");

    // The settings are closed while their sign-in is still waiting. The answer must not bring them
    // back.
    Do("service backend hold");
    Go("Home/OnSettingClicked");
    Go("StateSetting/OnCloseClicked");
    Do("service backend ok");
    Wait(1);
    EXPECT_FALSE(Shows("StateSetting/OnCloseClicked"));
    Go("Home/OnSettingClicked");
    EXPECT_TRUE(Shows("StateSetting/PanelNotSignIn"));
}

TEST_F(Online, BoardsAreCachedAndAFailedPostIsSentAgain) {
    StartAtHome();
    FirebaseServer& boards = FirebaseServer::I();
    Do("service backend fail");
    ExpectOutage();
    ExpectError("CheckAndPostScore - CallAsync");
    // The largest index tests the display too: a cube of index n is worth 2 to the power n + 1,
    // and here that sum must not overflow.
    boards.CheckAndPostScore(std::numeric_limits<int>::max());
    Wait(0.1);
    Do("service backend ok");
    // The same score once more. It is sent although it is no improvement, because the first
    // attempt did not reach the board.
    boards.CheckAndPostScore(std::numeric_limits<int>::max());
    Go("Home/OnLeaderboardClicked");
    EXPECT_EQ(TextOf("Leaderboard/Value"), "2<voffset=0.5em>2147483648</voffset>");

    const auto answersAtOnce = [&boards](int type) {
        // An answer from the cache comes within the call, one from the backend later. The flag is
        // shared with the callback, since a late answer arrives after this function has returned.
        const auto answered = std::make_shared<bool>();
        boards.GetTopLeaderboard(type, [answered](int, const auto&) { *answered = true; }, {});
        return *answered;
    };
    EXPECT_TRUE(answersAtOnce(0));
    EXPECT_FALSE(answersAtOnce(2));
    Do("pref Avatar \"owl\"");
    // The player's own row shows the avatar, so a change of it makes the stored board useless.
    // This call fetches a new one, from which the time below runs.
    EXPECT_FALSE(answersAtOnce(0));
    // A board is kept for ten minutes: after 599 seconds it still answers at once, and after 601
    // it does not.
    Wait(599);
    EXPECT_TRUE(answersAtOnce(0));
    Wait(2);
    EXPECT_FALSE(answersAtOnce(0));

    // An answer that outlives its scene is dropped.
    Do("service backend hold");
    Tap("Leaderboard/OnGlobalClicked");
    Scenes::Load(1);
    Wait(0.1);
    Do("service backend ok");
    Wait(1);
    EXPECT_TRUE(State()["overlay"].is_null());
}

TEST_F(Online, TheBoardsShowTheBestCubeEverMadeWithoutARunningGame) {
    StartAtHome({{"highestIndex", 10}});
    // The second start finds the player signed in, and posts.
    StartAtHome();
    BackToHome();
    Go("Home/OnLeaderboardClicked");
    EXPECT_EQ(TextOf("Leaderboard/Value[0]"), "2048");
    EXPECT_EQ(TextOf("Leaderboard/Value[1]"), "2048");
}

TEST_F(Online, ARecordIsRankedAtOnce) {
    StartAtHome({{"gameData", SavedGame({{9, -1.5f}, {9, -0.54f}}, 700, 9)}});
    Go("Home/OnPlayClick");
    WaitFor("Rating");
    // The game has just merged the two cubes into 2048, so the rank has to come from the new
    // record and not from what was known at the start.
    EXPECT_EQ(TextOf("Game/LeaderboardGlobalRankText"), "#1");
    Go("Rating/OnLaterClicked");
    Go("Compliment/OnNoThanksClicked");
    Tap("Game/OnLeaderboardClicked");
    WaitFor("Leaderboard");
    EXPECT_EQ(TextOf("Leaderboard/Value[0]"), "2048");
}

TEST_F(Online, TheMarkedTabIsTheOneWhoseRowsAreShown) {
    StartAtHome();
    FirebaseServer::I().CheckAndPostScore(5);
    Go("Home/OnLeaderboardClicked");
    // The marked tab is the one that cannot be pressed, so (false, true) means that the country's
    // board is marked.
    const auto pressable = [this] {
        return std::pair(IsInteractable("Leaderboard/OnCountryClicked"),
                         IsInteractable("Leaderboard/OnGlobalClicked"));
    };
    ASSERT_EQ(pressable(), std::pair(false, true));
    Do("network off");
    Tap("Leaderboard/OnGlobalClicked");
    EXPECT_EQ(State()["overlay"], "LOAD LEADERBOARD FAILED");
    Wait(2.1);
    EXPECT_TRUE(Shows("Leaderboard/Name[1]")) << "the country's rows";
    // Offline, the attempt is turned down before anything changes. The old rows stay, and so does
    // their tab.
    EXPECT_EQ(pressable(), std::pair(false, true));

    // With no rows, either can be tried again.
    Do("network on");
    Do("service backend fail");
    ExpectOutage();
    ExpectError("[FirebaseDB] Get");
    Tap("Leaderboard/OnGlobalClicked");
    Wait(2.1);
    EXPECT_FALSE(Shows("Leaderboard/Name[1]"));
    // Here the request was sent and failed, which cleared the rows. No tab may look marked above
    // an empty list, as the player could then not try it again.
    EXPECT_EQ(pressable(), std::pair(true, true));
    Do("service backend ok");
    Tap("Leaderboard/OnGlobalClicked");
    Wait(0.1);
    EXPECT_TRUE(Shows("Leaderboard/Name[1]"));
    EXPECT_EQ(pressable(), std::pair(true, false));
}

TEST_F(Online, AnEndedSessionIsRenewedUnaskedAndOneThatCannotBeSignsThePlayerOut) {
    Serve();
    StartAtHome();
    SignIn();
    const auto id = FirebaseAuth::I().GetUserIdReal();
    SQLite::Database stored(serverFolder.Path() / "backend.db", SQLite::OPEN_READWRITE);
    // As if unused for longer than a session lasts.
    stored.exec("UPDATE sessions SET last_used = last_used - 31 * 24 * 60 * 60");
    // The renewal happens inside the sync. The player sees no sheet and keeps the same account.
    EXPECT_TRUE(Sync());
    EXPECT_FALSE(Shows("Sheet/Account"));
    EXPECT_FALSE(FirebaseAuth::I().IsAnonymous());
    EXPECT_EQ(FirebaseAuth::I().GetUserIdReal(), id);

    // Without the renewal's hash the backend has nothing to compare with, so the session ends and
    // the game must notice that it is signed out.
    stored.exec("UPDATE sessions SET last_used = last_used - 31 * 24 * 60 * 60, renewal_hash = NULL");
    EXPECT_FALSE(Sync());
    EXPECT_FALSE(FirebaseAuth::I().IsLoggedIn());
}

TEST_F(Online, ANameHasThreeToTwentyCharactersAndIsAskedOfAnAccountOnce) {
    StartAtHome();
    const Json guest = Pref("DisplayName");
    SignIn();
    // The account's name is for signing in, and others never see it.
    EXPECT_EQ(Pref("DisplayName"), guest);
    EXPECT_NE(guest, "Ada");
    Tap("Home/OnLeaderboardClicked");
    WaitFor("NameInput");
    // Two characters, but six bytes in UTF-8. It must be refused as too short, so the length is
    // counted in characters.
    Fill("NameInput/NameInput", "ゆう");
    Go("NameInput/OnOkClicked");
    EXPECT_TRUE(Shows("NameInput/InstructionText"));
    EXPECT_EQ(Pref("DisplayName"), guest);

    // Nineteen accented letters and two digits make 21 characters. The last digit is dropped, and
    // no letter is cut between its bytes.
    Fill("NameInput/NameInput", "ééééééééééééééééééé12");
    Go("NameInput/OnOkClicked");
    EXPECT_EQ(TextOf("Leaderboard/Name[1]"), "ééééééééééééééééééé1");
    Go("Leaderboard/OnCloseClicked");
    Go("Home/OnLeaderboardClicked");
    EXPECT_EQ(Top(), "Leaderboard");
}

TEST_F(Online, AGuestIsAskedToSignInOnceADayAfterTheFirst) {
    StartAtHome();
    SetNow(2025, 3, 8);
    // On the first day the same tap would start the game at once. The clock was moved on by a day
    // to get the question.
    Go("Home/OnPlayClick");
    ASSERT_EQ(Top(), "SuggestLogin");
    Go("SuggestLogin/OnCloseClick");
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_FALSE(State()["waiting"].is_null());

    StartAtHome();
    BackToHome();
    Go("Home/OnPlayClick");
    // Still the same day, so even after a restart the player goes straight into the game.
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(Online, TheRemoteConfigurationIsActiveAtOnceAndOutlastsAnOutage) {
    Serve(R"({"TimeBetween2IntersGameplay": 60, "TimeBetween2IntersGeneral": "soon", "Adbreak": true})");
    // The first round stores what the backend sent, and the second, with the backend failing, has
    // to find the same values in the store.
    for (const std::string mode : {"ok", "fail"}) {
        Start();
        Do("service backend " + mode);
        Wait(0.5);
        EXPECT_EQ(*FirebaseRemoteConfigMgr::timeBetween2IntersGameplay, 60) << mode;
        // The entry holds text where a number belongs, so it is ignored and the built-in value of
        // 29 stays. The bad entry does not spoil the others.
        EXPECT_EQ(*FirebaseRemoteConfigMgr::timeBetween2IntersGeneral, 29);
        EXPECT_TRUE(*FirebaseRemoteConfigMgr::adbreak);
        EXPECT_FALSE(*FirebaseRemoteConfigMgr::disableNormalInterstitial);
    }
}

/// Two backend processes on one database, each started as the operator would.
class SharedBackend : public Online, public testing::WithParamInterface<TestStore> {
protected:
    void SetUp() override {
        // Skipping here keeps the test's body from running, so a machine without a PostgreSQL
        // server does not report failures.
        if (GetParam() == TestStore::kPostgres && !HasTestPostgres()) GTEST_SKIP() << kNoTestPostgres;
        const Names store = GetParam() == TestStore::kPostgres ? Names{"--database", schema.emplace().Url()}
                                                               : Names{"--data-dir", serverFolder.Path()};
        // Both processes get the same store but choose their own ports, so they share nothing
        // except the database.
        for (std::size_t k = 0; k < backends.size(); ++k) {
            Names arguments{"--port", "0", "--country", "DE"};
            arguments.insert(arguments.end(), store.begin(), store.end());
            const std::string line = backends[k].emplace("plinthar-backend", arguments).ReadLine();
            urls[k] = line.substr(line.find("http"));
        }
    }

    struct Session {
        std::string token;
        std::string save;  ///< The path of the player's save.
    };

    /// A new anonymous player, signed in through one of the two.
    Session SignInDevice(std::size_t through) {
        // The fixed id and secret stand for one device. Each test has a store of its own, so the
        // player is new to it.
        const Json request{{"deviceId", "device"}, {"secret", std::string(32, 's')}};
        const HttpExchange exchange{"POST", "/v1/auth/anonymous", request.dump(), ""};
        const Json answer = Json::parse(*exchange.Run(urls[through], {}));
        return {answer["token"], "/v1/tree/UserData/" + answer["userId"].get<std::string>()};
    }

    // Sends a bare request without the game, so a test can choose the process that answers and see
    // the plain status.
    BackendResult<std::string> Send(std::size_t through, const std::string& method, const std::string& path,
                                    const std::string& token, const std::string& body = "") {
        return HttpExchange{method, path, body, token}.Run(urls[through], {});
    }

    static int StatusOf(const BackendResult<std::string>& answer) {
        return answer ? Backend::kOk : answer.Failure().status;
    }

    // Declared before the processes, and so destroyed after them: nothing uses the schema any more
    // when it goes.
    std::optional<ScratchSchema> schema;
    std::array<std::optional<ChildProcess>, 2> backends;
    std::array<std::string, 2> urls;
};

TEST_P(SharedBackend, TwoGamesOnTwoProcessesMeetOnTheBoardAndShareASave) {
    setup.backend.url = urls[0];
    SwitchTo(folder, {{"gameData", SavedGame({{9, -1.5f}, {9, -0.54f}}, 700, 9)}, {"diamond", 600}});
    Introduce("Ada", 1);
    SignIn();

    const TempFolder second;
    // Changed before the second device starts, so each of the two games talks to a different
    // process.
    setup.backend.url = urls[1];
    SwitchTo(second);
    Introduce("Bob", 2);
    Go("Home/OnLeaderboardClicked");
    // Ada posted as a guest and again once signed in, which brought her guest's row.
    EXPECT_THAT(Board(), ElementsAre("Bob panda de 2", "Ada fox de 1024", "Bob panda de 2"));
    Go("Leaderboard/OnCloseClicked");
    SignIn();
    EXPECT_EQ(Coins(), 600);
    Go("Home/OnPlayClick");
    EXPECT_EQ(State()["score"], 700);
}

TEST_P(SharedBackend, ASignOutThroughOneEndsTheSessionOnBoth) {
    const Session session = SignInDevice(0);
    EXPECT_EQ(StatusOf(Send(1, "GET", session.save, session.token)), Backend::kOk);
    ASSERT_TRUE(Send(1, "POST", "/v1/auth/sign-out", session.token));
    // The process that issued the token must refuse it too. If it trusted its own memory instead
    // of the database, the session would live on there.
    EXPECT_EQ(StatusOf(Send(0, "GET", session.save, session.token)), Backend::kUnauthorized);
    EXPECT_EQ(StatusOf(Send(1, "GET", session.save, session.token)), Backend::kUnauthorized);
}

TEST_P(SharedBackend, AProcessKilledMidRequestLosesNothingThatWasAnswered) {
    const Session session = SignInDevice(0);
    const std::string counter = session.save + "/n";
    std::atomic<int> answered = -1;
    std::promise<void> underWay;
    std::thread writer([&] {
        // Each number is sent after the one before was confirmed, and the loop ends with the first
        // request that fails, which is the one cut off by the kill.
        for (int n = 0; Send(0, "PUT", counter, session.token, std::to_string(n)); ++n) {
            // Set after the confirmation, so it holds the last number that the backend promised to
            // have stored.
            answered = n;
            if (n == 20) underWay.set_value();
        }
    });
    underWay.get_future().wait();
    backends[0]->Signal(SIGKILL);
    // Joined before the comparison, so the number of the last confirmed write no longer changes.
    writer.join();

    // Read through the other process, since the killed one is gone. If 57 was the last confirmed,
    // 57 or 58 may be stored: the last request can have been written without its answer getting
    // out.
    const int stored = std::stoi(*Send(1, "GET", counter, session.token));
    EXPECT_GE(stored, answered);
    EXPECT_LE(stored, answered + 1) << "at most the request that was cut off, whole";
}

// Runs each of these tests once per kind of store and names the runs after it, so a failure tells
// which one is meant.
INSTANTIATE_TEST_SUITE_P(Stores, SharedBackend, testing::ValuesIn(TestStores()),
                         [](const auto& store) { return NameOf(store.param); });

}  // namespace
