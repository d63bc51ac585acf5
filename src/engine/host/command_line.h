#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/math.h"

// What the programs' main functions share. It is slow to compile: include it nowhere else.

/// Adds `--size WIDTHxHEIGHT`.
inline void AddSizeOption(CLI::App& options, std::optional<glm::ivec2>& size, const std::string& help) {
    static constexpr int kLeast = 180;
    static constexpr int kMost = 8192;
    const auto parse = [&size](const std::string& text) {
        std::istringstream in(text);
        glm::ivec2 read{0};
        const bool parsed = in >> read.x && in.get() == 'x' && in >> read.y && in.eof();
        if (!parsed || glm::clamp(read, kLeast, kMost) != read) {
            throw CLI::ValidationError("--size",
                                       fmt::format("give WIDTHxHEIGHT, each {} to {}", kLeast, kMost));
        }
        size = read;
    };
    options.add_option_function<std::string>("--size", parse, help)->type_name("WxH");
}

/// Adds `--backend URL`.
inline void AddBackendOption(CLI::App& options, std::string& url) {
    const auto check = [](const std::string& text) -> std::string {
        return text.starts_with("http://") || text.starts_with("https://")
                   ? ""
                   : "give a URL such as http://127.0.0.1:8080";
    };
    options.add_option("--backend", url, "A shared plinthar-backend (default: one inside the game)")
        ->type_name("URL")
        ->check(check);
}

/// Reads the command line, then runs the program, and returns its exit status. Any failure is one line on
/// standard error.
inline int RunMain(CLI::App& options, int argc, char** argv, const std::function<void()>& program) {
    constexpr int kBadUsage = 2;
    try {
        options.parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "{}: {} (see --help)\n", options.get_name(), failure.what());
        return kBadUsage;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", options.get_name(), failure.what());
        return EXIT_FAILURE;
    }
}
