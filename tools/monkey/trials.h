#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "drive/driver.h"

namespace monkey {

/// Counts by name: what a trial did, and what it came across.
using Tally = std::map<std::string, std::int64_t>;

/// What a trial is given.
struct Trial {
    /// A seed, a display and an empty data folder.
    drive::Driver::Setup setup;
    /// Adds a line to the script that is kept if the trial fails.
    std::function<void(const std::string& line)> record;
    Tally tally;
};

struct Series {
    std::uint32_t firstSeed = 1;
    int count = 1;
    /// How many trials run at a time.
    int jobs = 1;
    /// Where the scripts of failed trials are kept.
    std::filesystem::path scripts = ".";
};

struct Outcome {
    Tally tally;
    int failures = 0;
};

/// Runs a trial for each seed in a process of its own, so that a crash or a hang is a failure like a Finding.
/// Each failure is printed with the command that replays it.
Outcome RunSeries(const Series& series, const std::function<void(Trial&)>& run);

}  // namespace monkey
