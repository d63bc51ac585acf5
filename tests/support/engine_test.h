#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "support/temp_folder.h"

/// A running engine with an empty scene and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// Stops the engine and starts it again on the same data folder.
    void Restart() {
        host.reset();
        Log::ToListener([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info)
                (level == Log::Level::Error ? errors : warnings).emplace_back(line);
        });
        host.emplace(HeadlessHost::Setup{.options = {.dataDir = folder.Path()}});
    }

    void Frames(int count) {
        while (count-- > 0) host->RunFrame();
    }
    void Seconds(double seconds) { host->RunSeconds(seconds); }

    TempFolder folder;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::optional<HeadlessHost> host;
};
