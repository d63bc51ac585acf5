#include "monkey/kill_trial.h"

#include <algorithm>
#include <csignal>
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "drive/paths.h"
#include "engine/storage/prefs.h"
#include "framework/ui/game_state.h"
#include "framework/ui/state_manager.h"
#include "game/data/saved_game.h"
#include "monkey/player.h"
#include "monkey/profiles.h"
#include "monkey/sight.h"
#include "monkey/trials.h"
#include "services/settings.h"
#include "services/sheet.h"
#include "services/store/purchase_button.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace monkey {
namespace {

constexpr int kMostDrops = 25;
constexpr int kMostShoppingTries = 30;
/// Frames after paying, in which the grant must come; and those of them that decide it.
constexpr int kFramesAfterPaying = 150;
constexpr int kDecisiveLines = 4;
/// Lines after paying within which a purchase on an account reaches the backend.
constexpr int kLinesToTheRecord = 60;
/// Frames in which the first start after damaged preferences is killed: during its first download.
constexpr int kMostFramesOfTheDownload = 40;
/// How far the driver may run ahead of the answer after which it is killed.
constexpr int kLinesAhead = 40;
/// Tenths of a second in which a lost game must end.
constexpr int kMostLooksForTheEnd = 100;

/// A purchase in the shops; a continue paid for with coins; or a purchase of one of two devices that share an
/// account, while the other plays on.
enum class Road { Purchase, Continue, Account };
constexpr std::array kRoadNames{"purchase", "continue", "two devices"};

/// Every key that a purchase changes, and what the player holds while it is not stored.
constexpr std::pair<const char*, int> kGoodsKeys[]{
    {"diamond", 0}, {"boosterHammer", 1}, {"boosterColor", 1},     {"RemoveAds", 0},
    {"Special", 0}, {"bundle0", 0},       {"battlePassBought", 0}, {"PiggyBankProgress", 0}};
using Goods = std::map<std::string, int>;

/// With a continue, the goods are the coins and the stored game with its continues.
Goods GoodsHeld(Road road) {
    Goods goods;
    if (road != Road::Continue) {
        for (const auto& [key, fallback] : kGoodsKeys) goods[key] = Prefs::GetInt(key, fallback);
        return goods;
    }
    goods["diamond"] = Prefs::GetInt("diamond");
    const nlohmann::json game = nlohmann::json::parse(Prefs::GetText("gameData"), nullptr, false);
    goods["saved game"] = game.is_object();
    goods["continues taken"] = game.is_object() ? game.value("reviveTime", 0) : -1;
    return goods;
}

/// A tower that reaches into the danger zone, so that the game ends within seconds.
SavedGame LostGame(Dice& dice) {
    SavedGame game;
    game.score = dice.Between(100, 5000);
    game.reviveTime = dice.Between(0, 4);
    game.highestIndex = 7;
    game.ObstacleTurnCount = -1;
    constexpr float kSide = 0.96f;
    for (int k = 0; k < 8; ++k)
        game.blocks.push_back({{-2, 0.48f + kSide * static_cast<float>(k), 0}, {0, 0, 0}, 7 - k});
    return game;
}

/// The purchases noted on this device, as `PaidGrants` keeps them.
nlohmann::json OwnGrants() {
    const nlohmann::json stored = nlohmann::json::parse(Prefs::GetText("PaidGrants"), nullptr, false);
    nlohmann::json own = nlohmann::json::array();
    if (!stored.is_array()) return own;
    for (const nlohmann::json& grant : stored) {
        if (grant.is_object() && grant.contains("id")) own.push_back(grant);
    }
    return own;
}

/// The account that both devices use.
void SignInToAccount(Player& player) {
    player.GetToPlay();
    player.Do("open StateSetting");
    player.Settle();
    if (!player.Tap("StateSetting/OnGoogleClicked") || !player.Tap("Sheet/Account"))
        throw Finding("the account sheet cannot be reached");
    player.Do("type Kit");
    player.Tap("Sheet/Password");
    player.Do("type open sesame");
    player.Tap("Sheet/SignIn");
    // Through the splash, and the first sync.
    player.Do("wait 3");
    player.Settle();
}

/// A backend that the devices of a trial share, on a folder of its own.
class SharedBackend {
public:
    SharedBackend()
        : _server("plinthar-backend", {"--port", "0", "--data-dir", _folder.Path(), "--country", "DE"}) {
        const std::string line = _server.ReadLine();
        url = line.substr(line.find("http"));
    }

    std::string url;
    std::filesystem::path Database() const { return _folder.Path() / "backend.db"; }

private:
    TempFolder _folder;
    ChildProcess _server;
};

struct Rehearsal {
    Road road = Road::Purchase;
    std::vector<std::string> lines;
    /// What the player holds before each line, and after the last.
    std::vector<Goods> held;
    /// How many purchases the device has noted before each line, and after the last.
    std::vector<std::size_t> grants;
    /// The line that pays.
    int payment = 0;
    std::string product;
};

/// Opens a pop-up that sells something, and taps its offers until the store's sheet shows.
std::string GoShopping(Player& player) {
    // Each as often as it has offers.
    std::vector<std::string> sellers;
    for (const GameState* popup : Screens()->popups) {
        sellers.insert(sellers.end(), popup->GetObject().FindAllBelow<PurchaseButton>().size(),
                       popup->Name());
    }
    for (int tries = 0; tries < kMostShoppingTries; ++tries) {
        player.GetToPlay();
        player.Do("open {}", player.GetDice().Among(sellers));
        player.Settle();
        std::vector<std::string> offers = ReachableControls();
        std::erase_if(offers, std::not_fn(IsOffer));
        if (offers.empty()) continue;
        const std::string& offer = player.GetDice().Among(offers);
        const std::string product = drive::FindShown(offer)->Get<PurchaseButton>()->GetProduct().id;
        if (player.Tap(offer) && Sheet::Showing() == Sheet::Kind::Store) return product;
    }
    throw Finding("nothing can be bought");
}

/// Plays on to the continue pop-up of a lost game. Returns what it sells.
std::string GetToAContinue(Player& player) {
    Dice& dice = player.GetDice();
    player.Store("gameData", LostGame(dice).ToJson().dump());
    player.Store("diamond", dice.Between(1000, 3000));
    player.GetToPlay();
    for (int looks = 0; !TopPopup() || TopPopup()->Name() != "Continue"; ++looks) {
        if (looks == kMostLooksForTheEnd) throw Finding("the lost game never ends, with {}", DescribeStack());
        player.Do("wait 0.1");
    }
    player.Settle();
    return "a continue";
}

Rehearsal Rehearse(const Trial& trial, Road road, const std::string& backend) {
    const TempFolder folder;
    drive::Driver::Setup setup = trial.setup;
    setup.host.options.dataDir = folder.Path();
    setup.backend.url = backend;
    Rehearsal rehearsal;
    rehearsal.road = road;
    Player player(setup);
    player.onLine = [&](const std::string& line) {
        trial.record(line);
        rehearsal.lines.push_back(line);
        rehearsal.held.push_back(GoodsHeld(road));
        rehearsal.grants.push_back(OwnGrants().size());
    };

    if (road == Road::Continue) {
        rehearsal.product = GetToAContinue(player);
    } else {
        if (road == Road::Purchase) {
            StoreAPast(player);
            for (int drops = player.GetDice().Between(1, kMostDrops); drops > 0; --drops) {
                player.GetToPlay();
                player.Drop(false);
            }
        } else {
            // The shopping may spend coins and buy more before it pays; what the account then holds is read
            // from the backend after the kill.
            SignInToAccount(player);
        }
        // Opened out of turn, its pop-up would sell the pass even to a player who has it.
        player.Store("battlePassBought", nullptr);
        rehearsal.product = GoShopping(player);
    }
    rehearsal.payment = static_cast<int>(rehearsal.lines.size());
    const char* pay = road == Road::Continue ? "Continue/OnCoinContinueClicked" : "Sheet/Buy";
    if (!player.Tap(pay)) throw Finding("{} cannot be paid for", rehearsal.product);
    for (int frame = 0; frame < kFramesAfterPaying; ++frame) player.Do("wait 0.02");
    rehearsal.held.push_back(GoodsHeld(road));
    rehearsal.grants.push_back(OwnGrants().size());
    return rehearsal;
}

/// Returns how many lines had been answered when the driver died.
int KillAfter(const drive::Driver::Setup& setup, std::span<const std::string> lines, int answers) {
    std::vector<std::string> options{"--data-dir", setup.host.options.dataDir,
                                     "--seed",     std::to_string(setup.host.seed),
                                     "--size",     fmt::format("{}x{}", setup.size.x, setup.size.y),
                                     "--cut-out",  std::to_string(setup.cutOut)};
    if (!setup.backend.url.empty()) options.insert(options.end(), {"--backend", setup.backend.url});
    ChildProcess driver("plinthar-drive", std::move(options));
    const int sent = std::min(answers + kLinesAhead, static_cast<int>(lines.size()));
    // It is fed ahead from the last few lines on, so that the signal meets it in the middle of its work.
    const int asked = std::max(answers - 1, 0);
    for (const std::string& line : lines.first(asked)) driver.Ask(line);
    driver.Ask(fmt::to_string(fmt::join(lines.subspan(asked, sent - asked), "\n")));
    driver.Signal(SIGKILL);
    const ChildProcess::Result result = driver.Finish();
    if (result.status != 128 + SIGKILL) throw Finding("the driver ended by itself: {}", result.errors);
    return asked + 1 + static_cast<int>(std::ranges::count(result.output, '\n'));
}

/// On copies, so that the game itself meets the files as the kill left them.
void CheckDatabases(const std::filesystem::path& dataDir) {
    const TempFolder copy;
    std::filesystem::copy(dataDir, copy.Path(), std::filesystem::copy_options::recursive);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(copy.Path())) {
        if (entry.path().extension() == ".db") files.push_back(entry);
    }
    for (const auto& file : files) {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
        const std::string verdict = database.execAndGet("PRAGMA integrity_check");
        if (verdict != "ok") throw Finding("{} is damaged: {}", file.filename().string(), verdict);
    }
}

/// Whether a purchase made here has yet to reach the backend's record.
bool AwaitsTheRecord() {
    return std::ranges::any_of(OwnGrants(),
                               [](const nlohmann::json& grant) { return !grant.value("sent", true); });
}

/// The keys of the goods that the cloud save carries, with their names in its `Data`.
constexpr std::pair<const char*, const char*> kSavedGoods[]{{"diamond", "CoinQuantity"},
                                                            {"boosterHammer", "HammerQuantity"},
                                                            {"boosterColor", "ColorQuantity"},
                                                            {"battlePassBought", "IsBattlePassBought"}};

/// Adds what a grant brings to the goods that a save carries.
void AddGrant(Goods& goods, const nlohmann::json& grant) {
    goods["diamond"] += grant.value("coins", 0);
    goods["boosterHammer"] += grant.value("hammers", 0);
    goods["boosterColor"] += grant.value("colors", 0);
    if (grant.value("pass", false)) goods["battlePassBought"] = 1;
}

/// The shared backend's view of the account, as the kill left it: its save, and its record of paid grants.
struct AccountRecord {
    /// The goods that the save carries, and the ids of the grants that they include.
    Goods saved;
    std::vector<std::string> listed;
    /// Each grant: its id and what it brought.
    std::map<std::string, nlohmann::json> grants;
};

AccountRecord ReadAccount(const std::filesystem::path& database) {
    SQLite::Database backend(database.string(), SQLite::OPEN_READONLY);
    AccountRecord account;
    SQLite::Statement saves(
        backend,
        "SELECT json FROM saves JOIN users ON users.id = saves.user_id WHERE users.name IS NOT NULL");
    // The trial's one account, which has a name.
    if (!saves.executeStep()) throw Finding("the backend holds no save of the account");
    const nlohmann::json save = nlohmann::json::parse(saves.getColumn(0).getString(), nullptr, false);
    const nlohmann::json data = save.is_object() ? save.value("Data", nlohmann::json()) : nlohmann::json();
    if (!data.is_object()) throw Finding("the account's save has no data");
    for (const auto& [key, member] : kSavedGoods)
        account.saved[key] =
            data.at(member).is_boolean() ? data.at(member).get<bool>() : data.at(member).get<int>();
    for (const nlohmann::json& id : data.value("PaidGrants", nlohmann::json::array()))
        account.listed.push_back(id.get<std::string>());
    SQLite::Statement grants(backend, "SELECT id, goods FROM paid_grants");
    while (grants.executeStep())
        account.grants[grants.getColumn(0).getString()] =
            nlohmann::json::parse(grants.getColumn(1).getString());
    return account;
}

/// Every purchase of the account: those in its record, and those that the killed device has yet to send.
std::map<std::string, nlohmann::json> AccountPurchases(const AccountRecord& account,
                                                       const nlohmann::json& own,
                                                       std::span<const std::size_t> noted) {
    std::map<std::string, nlohmann::json> grants = account.grants;
    for (const nlohmann::json& grant : own) {
        if (!grant.value("sent", true)) grants.emplace(grant["id"].get<std::string>(), grant);
    }
    if (std::ranges::find(noted, grants.size()) == noted.end())
        throw Finding("{} purchases reached the account or wait on the device, not {}", grants.size(),
                      fmt::join(noted, " or "));
    return grants;
}

/// What a device of the account must hold once the other's save has won: the account's save, with each grant
/// that it does not list added once; the keys that stay with a device, as that device held them. Progress
/// made on the killed device since its last upload, coins spent among it, goes the way of the game count, as
/// a sync would have it.
Goods AccountHolds(const AccountRecord& account, const std::map<std::string, nlohmann::json>& grants,
                   Goods device) {
    for (const auto& [key, _] : kSavedGoods) device[key] = account.saved.at(key);
    for (const auto& [id, grant] : grants) {
        if (std::ranges::find(account.listed, id) == account.listed.end())
            AddGrant(device, grant.contains("goods") ? grant["goods"] : grant);
    }
    return device;
}

/// What the killed device may hold at its next start, once the other device's save has won: what the account
/// holds; and, with an order that was paid for and not yet granted at the kill, also that order's goods on
/// top, which the next start grants (and must, once it has run past the payment).
std::pair<Goods, Goods> AccountOutcomes(const AccountRecord& account, const Rehearsal& rehearsal,
                                        int answered, std::size_t nextLine, const Goods& stored) {
    const auto purchases = AccountPurchases(
        account, OwnGrants(), std::array{rehearsal.grants[answered], rehearsal.grants[nextLine]});
    const Goods holds = AccountHolds(account, purchases, stored);
    if (purchases.size() == rehearsal.grants.back()) return {holds, holds};

    const Goods& before = rehearsal.held[rehearsal.payment];
    const Goods& after = rehearsal.held.back();
    Goods paid = AccountHolds(account, purchases, after);
    for (const auto& [key, _] : kSavedGoods) {
        const int brought = after.at(key) - before.at(key);
        int& goods = paid[key];
        goods = key == std::string_view("battlePassBought") ? std::max(goods, brought) : goods + brought;
    }
    return {answered > rehearsal.payment ? paid : holds, paid};
}

/// What the account's save holds of what was paid for.
Goods AccountGoods() {
    Goods goods;
    for (const auto& [key, _] : kSavedGoods) goods[key] = Prefs::GetInt(key, 0);
    return goods;
}

/// Damages the preferences of a device that is signed in to the account, and kills its next start during
/// the first download. The start after that must still hold what the account has paid for, once.
void KillTheFirstDownloadAfterDamage(Trial& trial) {
    const drive::Driver::Setup& setup = trial.setup;
    Goods account;
    {
        // Its own save goes up first, so that the account holds what this device holds.
        Player player(setup);
        player.Settle();
        account = AccountGoods();
        player.Quit();
    }
    std::filesystem::remove(setup.host.options.dataDir / "prefs.db-wal");
    std::filesystem::remove(setup.host.options.dataDir / "prefs.db-shm");
    std::ofstream(setup.host.options.dataDir / "prefs.db", std::ios::trunc) << "damaged";
    Dice dice(setup.host.seed * 7);
    const std::vector<std::string> waits(kMostFramesOfTheDownload, "wait 0.02");
    KillAfter(setup, waits, dice.Between(1, kMostFramesOfTheDownload - 1));
    Player player(setup);
    player.Settle();
    if (AccountGoods() != account)
        throw Finding("after damaged preferences there is {}, not the account's {}", AccountGoods(), account);
    ++trial.tally["kills in the first download after damaged preferences"];
}

void Require(const char* when, const Goods& found, const Goods& either, const Goods& other) {
    if (found != either && found != other)
        throw Finding("{} there is {}, neither {} nor {}", when, found, either, other);
}

/// Whether the goods that a save carries are those of the device in some frame of the rehearsal.
bool HeldOnce(const Goods& saved, std::span<const Goods> held) {
    return std::ranges::any_of(held, [&saved](const Goods& goods) {
        return std::ranges::all_of(
            kSavedGoods, [&](const auto& key) { return goods.at(key.first) == saved.at(key.first); });
    });
}

/// The other device signs in to the account, plays a game more and uploads its goods: the account's save with
/// the account's grants that it lacks, but without what the killed device has yet to send or to upload.
void PlayOnTheOtherDevice(const Trial& trial) {
    const TempFolder folder;
    drive::Driver::Setup setup = trial.setup;
    setup.host.options.dataDir = folder.Path();
    {
        Player other(setup);
        SignInToAccount(other);
        other.Store("gamesCount", Prefs::GetInt("gamesCount") + 1);
        other.Quit();
    }
    Player other(setup);
    other.Settle();
    other.Quit();
}

}  // namespace

void RunKillTrial(Trial& trial) {
    const auto road = static_cast<Road>(trial.setup.host.seed / 3 % kRoadNames.size());
    std::optional<SharedBackend> rehearsed;
    if (road == Road::Account) rehearsed.emplace();
    const Rehearsal rehearsal = Rehearse(trial, road, rehearsed ? rehearsed->url : "");
    rehearsed.reset();
    const auto& [_, lines, held, grants, payment, product] = rehearsal;
    const Goods& before = held[payment];
    const Goods& after = held.back();
    if (before == after) throw Finding("{} grants nothing", product);
    if (road == Road::Continue && after.at("saved game") == 0)
        throw Finding("the paid continue is not stored");
    for (const Goods& goods : std::span(held).subspan(payment))
        Require("in some frame", goods, before, after);

    // The replay meets an account as new as the rehearsal's was.
    std::optional<SharedBackend> shared;
    if (road == Road::Account) {
        shared.emplace();
        trial.setup.backend.url = shared->url;
    }
    Dice dice(~trial.setup.host.seed);
    const auto isStored = [](const std::string& line) { return !line.starts_with("pref"); };
    const auto firstFrame = static_cast<int>(std::ranges::find_if(lines, isStored) - lines.begin());
    // On an account, also between the grant and the backend's record of it.
    const int lastTarget = payment + (road == Road::Account ? kLinesToTheRecord : kDecisiveLines);
    const int target = dice.OneIn(2) ? dice.Between(firstFrame + 1, payment)
                                     : dice.Between(payment - kDecisiveLines / 2, lastTarget);
    const int answered = KillAfter(trial.setup, lines, target);
    const std::size_t nextLine = std::min<std::size_t>(answered + 1, lines.size());
    CheckDatabases(trial.setup.host.options.dataDir);
    std::optional<AccountRecord> account;
    if (road == Road::Account) {
        if (answered >= payment) account = ReadAccount(shared->Database());
        // An upload carries what the device held, a grant's goods with its id, neither more nor less.
        if (account && !HeldOnce(account->saved, std::span(held).first(nextLine + 1)))
            throw Finding("the account's save holds {}, which the device never held", account->saved);
        PlayOnTheOtherDevice(trial);
    }

    std::optional<Player> player(std::in_place, trial.setup);
    const Goods stored = GoodsHeld(road);
    const bool awaitsTheRecord = AwaitsTheRecord();
    Require("after the kill", stored, held[answered], held[nextLine]);
    std::optional<std::pair<Goods, Goods>> accountHolds;
    if (account) accountHolds = AccountOutcomes(*account, rehearsal, answered, nextLine, stored);
    player->Settle();
    if (accountHolds)
        Require("after the next start", GoodsHeld(road), accountHolds->first, accountHolds->second);
    else if (answered >= payment)
        Require("after the next start", GoodsHeld(road), answered > payment ? after : before, after);
    player->GetToPlay();
    player->Drop(false);
    player->Settle();
    player->Quit();
    player.reset();
    if (road == Road::Account) KillTheFirstDownloadAfterDamage(trial);

    ++trial.tally["kills"];
    ++trial.tally[fmt::format("kills in {}", kRoadNames[static_cast<std::size_t>(road)])];
    ++trial.tally[answered < payment ? "kills in play"
                  : awaitsTheRecord  ? "kills between the grant and the backend's record"
                  : stored == after  ? "kills after the grant"
                                     : "kills between paying and the grant"];
    ++trial.tally["product " + product];
}

}  // namespace monkey
