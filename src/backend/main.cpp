#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "backend/server.h"

int main(int argc, char** argv) {
    constexpr int kLastPort = 65535;
    // Requests are large and come and go on many threads: each is given back to the system when it goes,
    // rather than left scattered over the threads' heaps, so that what is resident stays near the budget.
    constexpr int kOwnMappingBytes = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    Backend::Options options;
    options.onError = [](std::string_view what) { fmt::print(stderr, "plinthar-backend: {}\n", what); };

    CLI::App app("Serves Plinthar's accounts, cloud saves and leaderboards.");
    app.add_option("--port", options.port, "The port; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, kLastPort));
    auto* dataDir = app.add_option("--data-dir", options.dataDir, "The folder of the SQLite database");
    app.add_option("--database", options.database,
                   "postgresql://USER@HOST:PORT/NAME: keep everything there, shared with other processes")
        ->excludes(dataDir);
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--config", options.configFile, "The remote configuration, a JSON object");
    app.add_option("--country", options.country,
                   "The players' country code; by default the locale's region, or none with --country-db");
    app.add_option("--country-db", options.countryDatabase,
                   "A country database, by which each player is placed by their address");
    app.add_option("--trusted-proxy", options.trustedProxy,
                   "The IP address or network of the proxy whose X-Forwarded-For is believed");
    CLI11_PARSE(app, argc, argv);
    if (options.database.empty() && options.dataDir.empty()) {
        fmt::print(stderr, "plinthar-backend: give --data-dir or --database\n");
        return EXIT_FAILURE;
    }

    // Blocked before any thread starts, the signals reach only the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        const Backend::Server server(options);
        fmt::print("Listening on {}\n", server.Url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        options.onError(fault.what());
        return EXIT_FAILURE;
    }
}
