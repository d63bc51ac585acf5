/*
 * Starts the game, its driver and its backend as real processes and judges them by exit status,
 * output, log and stored files. Most cases share one temporary data folder between several
 * processes, so what one leaves behind is what the next one finds. Finish hands over any remaining
 * input and returns the status and both output streams. The cases cover storing, the lock on the
 * folder, refused starts, signals and a full backend.
 */
#include <algorithm>
#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/raw_peer.h"

namespace {

using testing::HasSubstr;
using Texts = std::vector<std::string>;

/// Nor a desktop to show a message box on.
const Texts kNoDesktop = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none-at-all", "DISPLAY",
                          "WAYLAND_DISPLAY"};

/// The real programs, as processes.
class Programs : public testing::Test {
protected:
    // Counting line ends makes sure that the reason is neither missing nor buried among further
    // messages.
    static void ExpectOneLineFailure(const ChildProcess::Result& result, std::string_view saying) {
        EXPECT_THAT(result.status, testing::AnyOf(1, 2)) << saying;
        EXPECT_THAT(result.errors, HasSubstr(saying));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }

    // A log that does not exist reads as an empty string, so a check for a message in it fails
    // rather than throws.
    std::string Log() const {
        std::ifstream log(folder.Path() / "log.txt");
        return {std::istreambuf_iterator<char>(log), {}};
    }

    TempFolder folder;
    // Has to stay below folder, because members are initialized in the order of their declaration
    // and this one reads its path.
    const Texts onFolder{"--data-dir", folder.Path()};
};

TEST_F(Programs, TheDriverAnswersEveryLineAndStoresAtTheEndOfItsInput) {
    // Four lines go in: an invalid byte, an empty line, one that ends in a carriage return and one
    // without any line end. Each must get one answer.
    const auto first =
        ChildProcess("plinthar-drive", onFolder).Finish("\xff\n\npref name \"a b\"\r\npref n -3");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(std::ranges::count(first.output, '\n'), 4);

    // The values come back without the quotes and the carriage return, and -3 is still a number.
    // The state after quit gets no answer, hence three lines.
    const auto second = ChildProcess("plinthar-drive", onFolder).Finish("pref name\npref n\nquit\nstate\n");
    EXPECT_EQ(second.output, "{\"ok\":true,\"value\":\"a b\"}\n{\"ok\":true,\"value\":-3}\n{\"ok\":true}\n");
}

TEST_F(Programs, ASecondCopyIsRefusedButAKilledOneLeavesItsFramesAndNoLock) {
    ChildProcess first("plinthar-drive", onFolder);
    first.Ask("pref stored 1");
    // Frames run after the first value but not after the second, so the kill below may cost only
    // the second.
    first.Ask("wait 0.02");
    first.Ask("pref stored 2");
    ExpectOneLineFailure(ChildProcess("plinthar", onFolder, kNoDesktop).Finish(), "another copy");
    EXPECT_THAT(Log(), HasSubstr("[error] another copy"));

    first.Signal(SIGKILL);
    // Waits until the killed process is gone, so that the next one does not meet a lock that is
    // still held.
    first.Finish();
    EXPECT_THAT(ChildProcess("plinthar-drive", onFolder).Finish("pref stored").output, HasSubstr(":1}"));
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    struct Case {
        const char* program;
        Texts arguments;
        const char* saying;
        Texts environment = kNoDesktop;
    };
    const std::string countries = folder.Path() / "countries.mmdb";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // backend opens it.
    std::ofstream(countries) << "not a country database";
    // The size 99999999999 fits no 32-bit integer, and February has no 30th day. The cases with
    // onFolder share a log, where the reasons of both runs are looked for afterwards.
    const Case cases[] = {
        {"plinthar", {"--fly"}, "--fly"},
        {"plinthar", {"--size", "720"}, "WIDTHxHEIGHT"},
        {"plinthar", {"--size", "0x99999999999"}, "WIDTHxHEIGHT"},
        {"plinthar", {"--data-dir", "/proc/plinthar"}, "cannot write to the data folder"},
        {"plinthar", onFolder, "no display", {"SDL_VIDEODRIVER=x11", "DISPLAY", "WAYLAND_DISPLAY"}},
        {"plinthar", onFolder, "OpenGL ES 3.0", {"SDL_VIDEODRIVER=dummy", "DISPLAY", "WAYLAND_DISPLAY"}},
        {"plinthar-drive", {}, "--data-dir"},
        {"plinthar-drive", {"--data-dir", folder.Path(), "--now", "2025-02-30T10:00:00Z"}, "--now"},
        {"plinthar-backend",
         {"--port", "0", "--data-dir", folder.Path(), "--country-db", countries},
         "cannot read the country database"},
        {"plinthar-backend",
         {"--port", "0", "--data-dir", folder.Path(), "--trusted-proxy", "localhost"},
         "a trusted proxy is an IP address or network"},
    };
    for (const Case& each : cases) {
        ExpectOneLineFailure(ChildProcess(each.program, each.arguments, each.environment).Finish(),
                             each.saying);
    }
    // The game, started from a menu, leaves the reason in its log too.
    EXPECT_THAT(Log(),
                AllOf(HasSubstr("[error] there is no display"), HasSubstr("[error] the game needs OpenGL")));
}

TEST_F(Programs, ASignalEndsTheGameQuietlyInTheStandardDataFolder) {
    constexpr int kPatienceMilliseconds = 60'000;
    const auto data = folder.Path() / "plinthar";
    std::filesystem::create_directory(data);
    Texts environment = kNoDesktop;
    environment.push_back("XDG_DATA_HOME=" + folder.Path().string());

    // The game minds the signals before it touches its folder.
    pollfd watch{inotify_init1(IN_CLOEXEC), POLLIN, 0};
    // The watch is set before the game starts, since a file created earlier would go unnoticed. It
    // needs an existing folder, which is why that is created above.
    inotify_add_watch(watch.fd, data.c_str(), IN_CREATE);
    ChildProcess game("plinthar", {}, environment);
    // Returns 1 as soon as anything is created in the folder, and 0 if a minute passes without it.
    EXPECT_EQ(poll(&watch, 1, kPatienceMilliseconds), 1);
    close(watch.fd);

    game.Signal(SIGINT);
    const auto result = game.Finish();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output + result.errors, "");
    EXPECT_TRUE(exists(data / "prefs.db"));
}

TEST_F(Programs, TheBackendMakesRoomForANewcomerWithinItsOpenFileLimit) {
    constexpr rlim_t kFiles = 128;
    constexpr int kSlowAddresses = 8;
    constexpr int kSlowEach = 15;
    ChildProcess backend("plinthar-backend", {"--port", "0", "--data-dir", folder.Path()}, {}, kFiles);
    // Port 0 lets the system choose a free port, so the address is known only from this first
    // line.
    const std::string url = backend.ReadLine().substr(std::string_view("Listening on ").size());

    // More slow senders than the backend has files for.
    std::vector<RawPeer> slow;
    for (int i = 0; i < kSlowAddresses * kSlowEach; ++i) {
        slow.emplace_back(fmt::format("127.0.0.{}", 2 + i % kSlowAddresses), url)
            .Send("GET /v1/server-info HTTP/1.1\r\nX");
    }
    RawPeer newcomer("127.0.0.100", url);
    newcomer.Send(RawRequest("GET", "/v1/server-info"));
    EXPECT_EQ(StatusOfRaw(newcomer.Answer()), 200);
    // The connection that has waited longest is the one given up, and it is told so instead of
    // just being cut off.
    const std::string oldest = slow.front().Answer();
    EXPECT_EQ(StatusOfRaw(oldest), 503);
    EXPECT_THAT(oldest, HasSubstr("Retry-After"));
}

}  // namespace
