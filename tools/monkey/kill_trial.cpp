#include "monkey/kill_trial.h"

#include <algorithm>
#include <csignal>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "drive/paths.h"
#include "engine/storage/prefs.h"
#include "framework/ui/game_state.h"
#include "framework/ui/state_manager.h"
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
/// How far the driver may run ahead of the answer after which it is killed.
constexpr int kLinesAhead = 40;

/// Every key that a purchase changes.
constexpr std::array kGoodsKeys{"diamond", "boosterHammer", "boosterColor",     "RemoveAds",
                                "Special", "bundle0",       "battlePassBought", "PiggyBankProgress"};
using Goods = std::map<std::string, int>;

Goods GoodsHeld() {
    Goods goods;
    for (const char* key : kGoodsKeys) goods[key] = Prefs::GetInt(key, -1);
    return goods;
}

struct Rehearsal {
    std::vector<std::string> lines;
    /// What the player holds before each line, and after the last.
    std::vector<Goods> held;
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

Rehearsal Rehearse(const Trial& trial) {
    const TempFolder folder;
    drive::Driver::Setup setup = trial.setup;
    setup.host.options.dataDir = folder.Path();
    Rehearsal rehearsal;
    Player player(setup);
    player.onLine = [&](const std::string& line) {
        trial.record(line);
        rehearsal.lines.push_back(line);
        rehearsal.held.push_back(GoodsHeld());
    };

    StoreAPast(player);
    // Opened out of turn, its pop-up would sell the pass even to a player who has it.
    player.Store("battlePassBought", nullptr);
    for (int drops = player.GetDice().Between(1, kMostDrops); drops > 0; --drops) {
        player.GetToPlay();
        player.Drop(false);
    }
    rehearsal.product = GoShopping(player);
    rehearsal.payment = static_cast<int>(rehearsal.lines.size());
    if (!player.Tap("Sheet/Buy")) throw Finding("{} cannot be paid for", rehearsal.product);
    for (int frame = 0; frame < kFramesAfterPaying; ++frame) player.Do("wait 0.02");
    rehearsal.held.push_back(GoodsHeld());
    return rehearsal;
}

/// Returns how many lines had been answered when the driver died.
int KillAfter(const drive::Driver::Setup& setup, std::span<const std::string> lines, int answers) {
    ChildProcess driver(
        "plinthar-drive",
        {"--data-dir", setup.host.options.dataDir, "--seed", std::to_string(setup.host.seed), "--size",
         fmt::format("{}x{}", setup.size.x, setup.size.y), "--cut-out", std::to_string(setup.cutOut)});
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

void Require(const char* when, const Goods& found, const Goods& either, const Goods& other) {
    if (found != either && found != other)
        throw Finding("{} there is {}, neither {} nor {}", when, found, either, other);
}

}  // namespace

void RunKillTrial(Trial& trial) {
    const Rehearsal rehearsal = Rehearse(trial);
    const auto& [lines, held, payment, product] = rehearsal;
    const Goods& before = held[payment];
    const Goods& after = held.back();
    if (before == after) throw Finding("{} grants nothing", product);
    for (const Goods& goods : std::span(held).subspan(payment))
        Require("in some frame", goods, before, after);

    Dice dice(~trial.setup.host.seed);
    const auto isStored = [](const std::string& line) { return !line.starts_with("pref"); };
    const auto firstFrame = static_cast<int>(std::ranges::find_if(lines, isStored) - lines.begin());
    const int target = dice.OneIn(2) ? dice.Between(firstFrame + 1, payment)
                                     : dice.Between(payment - kDecisiveLines / 2, payment + kDecisiveLines);
    const int answered = KillAfter(trial.setup, lines, target);
    CheckDatabases(trial.setup.host.options.dataDir);

    Player player(trial.setup);
    const Goods stored = GoodsHeld();
    Require("after the kill", stored, held[answered],
            held[std::min<std::size_t>(answered + 1, lines.size())]);
    player.Settle();
    if (answered >= payment)
        Require("after the next start", GoodsHeld(), answered > payment ? after : before, after);
    player.GetToPlay();
    player.Drop(false);
    player.Settle();

    ++trial.tally["kills"];
    ++trial.tally[answered < payment ? "kills in play"
                  : stored == after  ? "kills after the grant"
                                     : "kills between paying and the grant"];
    ++trial.tally["product " + product];
}

}  // namespace monkey
