/*
 * Runs trials in forked processes, at most `jobs` at once, and gathers their results. Parent and
 * child share only the job's folder and the exit status: the child writes its script line by line
 * and its tally at the end, and the parent reads them once wait() reports that child. A failed
 * trial's script is copied out of the folder before the job is dropped.
 */
#include "monkey/trials.h"

#include <cstring>
#include <fstream>
#include <iomanip>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

/// A single command that takes this long has hung.
constexpr unsigned kHangSeconds = 120;

/// The built-in backend takes the player's country from it.
constexpr const char* kLocale = "en_GB.UTF-8";

struct Device {
    glm::ivec2 size;
    int cutOut;
    const char* timeZone;
};

// In this notation the offset counts westwards, so JST-9 is nine hours ahead of UTC and PST8PDT
// eight behind, with summer time.
constexpr Device kDevices[] = {
    {{720, 1280}, 0, "UTC"}, {{720, 1600}, 80, "JST-9"}, {{720, 1280}, 0, "PST8PDT"}};

const Device& DeviceOf(std::uint32_t seed) {
    // Seed 7 gives device 1, the tall one with a cut-out. The trial and its replay command both
    // ask here, so they agree; a change to the table gives old seeds other devices.
    return kDevices[seed % std::size(kDevices)];
}

/// A trial under way. Its folder holds the player's data, the script and, in the end, the tally.
struct Job {
    std::uint32_t seed;
    TempFolder folder;

    fs::path Script() const { return folder.Path() / "script"; }
    fs::path TallyFile() const { return folder.Path() / "tally"; }
};

/// In the trial's own process. Returns its exit status.
int RunTrial(const Job& job, const std::function<void(Trial&)>& run) {
    const Device& device = DeviceOf(job.seed);
    setenv("TZ", device.timeZone, 1);
    tzset();
    setenv("LC_ALL", kLocale, 1);
    std::ofstream script(job.Script());
    Trial trial{.setup = {.host = {.options = {.dataDir = job.folder.Path() / "data"}, .seed = job.seed},
                          .size = device.size,
                          .cutOut = device.cutOut}};
    trial.record = [&](const std::string& line) {
        // Each line restarts the countdown. If it runs out, SIGALRM ends the process, which
        // ReportFailure prints as hung.
        alarm(kHangSeconds);
        // Flushed, for the line may be the one that crashes.
        script << line << std::endl;
    };

    int status = EXIT_SUCCESS;
    try {
        run(trial);
    } catch (const std::exception& finding) {
        fmt::print("seed {}: {}\n", job.seed, finding.what());
        status = EXIT_FAILURE;
    }
    // Written after a finding too, so its counts are kept. A crash or a hang leaves no tally, and
    // the parent then adds nothing.
    std::ofstream tally(job.TallyFile());
    for (const auto& [name, count] : trial.tally) tally << std::quoted(name) << ' ' << count << '\n';
    return status;
}

void ReportFailure(const Job& job, int status, const fs::path& scripts) {
    if (WIFSIGNALED(status)) {
        fmt::print("seed {}: {}\n", job.seed,
                   WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status)));
    }
    const fs::path kept = scripts / fmt::format("seed-{}.script", job.seed);
    fs::create_directories(scripts);
    fs::copy_file(job.Script(), kept, fs::copy_options::overwrite_existing);
    const Device& device = DeviceOf(job.seed);
    fmt::print(
        "  replay: LC_ALL={} TZ={} plinthar-drive --data-dir $(mktemp -d) --seed {} --size {}x{} --cut-out "
        "{} < {}\n",
        kLocale, device.timeZone, job.seed, device.size.x, device.size.y, device.cutOut, kept.string());
}

}  // namespace

Outcome RunSeries(const Series& series, const std::function<void(Trial&)>& run) {
    Outcome outcome;
    std::map<pid_t, std::unique_ptr<Job>> running;
    for (int started = 0; started < series.count || !running.empty();) {
        if (started < series.count && std::ssize(running) < series.jobs) {
            auto job = std::make_unique<Job>(series.firstSeed + static_cast<std::uint32_t>(started++));
            // Output still in the buffer would be copied into the child and printed twice.
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a trial");
            // Exiting here keeps the child out of the parent's loop. It flushes what the child
            // printed but destroys no locals, so the jobs' folders are left to the parent.
            if (pid == 0) std::exit(RunTrial(*job, run));
            running[pid] = std::move(job);
            continue;
        }

        int status = 0;
        // Trials end in any order, so the process id finds the job. It is held until the end of
        // this turn, as its folder is still read below.
        const auto job = std::move(running.extract(wait(&status)).mapped());
        std::ifstream tally(job->TallyFile());
        std::string name;
        for (std::int64_t count = 0; tally >> std::quoted(name) >> count;) outcome.tally[name] += count;
        if (status == 0) continue;
        ++outcome.failures;
        ReportFailure(*job, status, series.scripts);
    }
    return outcome;
}

}  // namespace monkey
