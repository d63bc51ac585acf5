/*
 * Turns the command line into a series of seeded runs and gives RunSeries the function that plays
 * one of them: the kill trial with --kill, otherwise RunMonkeyTrial. A monkey trial builds its
 * player from the trial's setup and leaves counts in the trial's tally. When the series is over
 * the counts are printed, and failed runs become an exception inside RunMain.
 */
#include "engine/host/command_line.h"
#include "framework/ui/game_state.h"
#include "framework/ui/state_manager.h"
#include "monkey/kill_trial.h"
#include "monkey/monkey.h"
#include "monkey/profiles.h"
#include "monkey/sight.h"
#include "monkey/trials.h"

namespace monkey {
namespace {

void RunMonkeyTrial(Trial& trial, int actions) {
    Player player(trial.setup);
    player.onLine = trial.record;
    // Must outlive the last command, Quit included, since its constructor hooks it into the
    // player's explains.
    Monkey monkey(player);
    StoreAPast(player);
    monkey.Run(actions);

    trial.tally["actions"] = monkey.ActionsMade();
    trial.tally["frames"] = static_cast<std::int64_t>(Time::Frame());
    for (const GameState* popup : Screens()->popups) {
        // Stores 0 or 1, so a pop-up that was never on top has an entry too.
        trial.tally["runs that reached " + popup->Name()] = player.Reached().contains(popup->Name());
    }
    player.Quit();
}

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
    monkey::Series series;
    int actions = 2000;
    bool kills = false;

    CLI::App options("Plays the game at random, and checks that nobody gets stuck and nothing is lost.",
                     "plinthar-monkey");
    options.add_option("--seed", series.firstSeed, "The seed of the first run")->capture_default_str();
    options.add_option("--runs", series.count, "How many runs, each with the next seed")
        ->check(CLI::PositiveNumber);
    // Has no effect with --kill, as RunKillTrial is not given it.
    options.add_option("--actions", actions, "Actions in each run")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--jobs", series.jobs, "How many runs at a time")->check(CLI::PositiveNumber);
    options.add_option("--scripts", series.scripts, "Where the scripts of failed runs go")->type_name("DIR");
    options.add_flag("--kill", kills, "Each run plays, buys, and is killed on the way");

    return RunMain(options, argc, argv, [&] {
        const monkey::Outcome outcome = monkey::RunSeries(series, [&](monkey::Trial& trial) {
            kills ? monkey::RunKillTrial(trial) : monkey::RunMonkeyTrial(trial, actions);
        });
        for (const auto& [name, count] : outcome.tally) fmt::print("{:>9} {}\n", count, name);
        if (outcome.failures > 0) {
            // Thrown after the printing, so a series with failures still shows its counts.
            throw std::runtime_error(fmt::format("{} of {} runs failed", outcome.failures, series.count));
        }
    });
}
