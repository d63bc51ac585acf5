/*
 * Runs the game as a line protocol without a window: each line from standard input goes to one
 * Driver, and the answer leaves as one line of JSON. The options fill a Setup first; the body
 * given to RunMain then builds the Driver from it and serves until a quit or the end of the input.
 */
#include <ctime>
#include <iomanip>
#include <iostream>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/device.h"
#include "engine/host/command_line.h"

namespace {

DateTime ParseMoment(const std::string& text) {
    std::tm read{};
    std::istringstream in(text);
    in >> std::get_time(&read, "%Y-%m-%dT%H:%M:%S");
    const DateTime date(read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, DateTime::Kind::Utc);
    // A failed get_time leaves the stream failed, so get() yields no Z and the text is refused, as
    // is anything after the Z. get_time accepts 30 as a day of February too; comparing the days
    // catches a date that was carried into March.
    if (in.get() != 'Z' || in.peek() != EOF || date.Day() != read.tm_mday) {
        throw CLI::ValidationError("--now", "give a moment such as 2025-03-07T10:00:00Z");
    }
    using namespace std::chrono;
    return date + hours(read.tm_hour) + minutes(read.tm_min) + seconds(read.tm_sec);
}

void Serve(drive::Driver& driver) {
    // HasQuit is asked before getline, or the loop would wait for one more line after a quit.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // An answer may quote bytes that are not UTF-8.
        std::cout << driver.Run(line).dump(-1, ' ', false, drive::Json::error_handler_t::replace)
                  << std::endl;
    }
    // Reached at the end of the input and also after a quit command, so Driver::Quit must bear a
    // second call.
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    drive::Driver::Setup setup{.logToTerminal = true};
    std::optional<glm::ivec2> size;

    CLI::App options("Plays the game without a window: a command a line in, a line of JSON out.",
                     "plinthar-drive");
    options.set_version_flag("--version", fmt::format("plinthar-drive {}", AppInfo::Version()));
    options.add_option("--data-dir", setup.host.options.dataDir, "The folder of the player's files")
        ->type_name("DIR")
        ->required();
    options.add_option("--seed", setup.host.seed, "The seed of all chance")->capture_default_str();
    options
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { setup.host.now = ParseMoment(text); },
            "Where the calendar starts (default: 2025-03-07T10:00:00Z)")
        ->type_name("MOMENT");
    AddSizeOption(options, size, "The display in pixels (default: 720x1280)");
    options.add_option("--cut-out", setup.cutOut, "How many pixels of the display's top a cut-out takes")
        ->check(CLI::Range(0, 1000));
    AddBackendOption(options, setup.backend.url);
    options.add_flag("--debug", setup.host.options.debug, "Admit the debug keys and tools");

    return RunMain(options, argc, argv, [&] {
        setup.size = size.value_or(setup.size);
        drive::Driver driver(setup);
        Serve(driver);
    });
}
