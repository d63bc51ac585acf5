#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/host/headless_host.h"
#include "services/backend/backend_link.h"
#include "services/reports/journal.h"

namespace drive {

using Json = nlohmann::ordered_json;

/// The whole game on the headless host, worked by text commands. README.md beside this file lists them.
class Driver {
public:
    struct Setup {
        HeadlessHost::Setup host;
        /// The display, and how much of its top a cut-out takes, in pixels.
        glm::ivec2 size{720, 1280};
        int cutOut = 0;
        bool logToTerminal = false;
        BackendLink::Setup backend;
    };

    /// Starts the app, but runs no frame. Throws FatalError when it cannot start.
    explicit Driver(const Setup& setup);

    /// Carries out one command. The answer has "ok", and either what was asked for or "error".
    Json Run(std::string_view line);

    /// Ends the run as closing the window does. Throws FatalError when the preferences could not be stored.
    void Quit();
    bool HasQuit() const { return !_host; }

    HeadlessHost& GetHost() { return *_host; }

    /// The error lines that were logged since the last call. Those of quitting can still be had afterwards.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// The events that went to the journal since the last call, by name and parameters.
    using Reports = std::vector<std::pair<std::string, EventParameters>>;
    Reports TakeReports(Journal::Channel channel) { return std::exchange(_reports[channel], {}); }

private:
    std::map<Journal::Channel, Reports> _reports;
    std::vector<std::string> _errors;  // Workers run only inside a frame, so this needs no lock.
    std::optional<HeadlessHost> _host;
};

}  // namespace drive
