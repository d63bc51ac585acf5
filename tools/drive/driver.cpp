/*
 * Runs the app and turns each line of text into one JSON answer: the first word picks a function
 * from the table, which reads the rest, acts and adds to the answer. Meanwhile the listeners set
 * in the constructor gather errors and events until somebody takes them. The optional host also
 * marks the end: once it is empty, further lines are refused.
 */
#include "drive/driver.h"

#include "app/app.h"
#include "drive/commands.h"
#include "engine/core/display.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace drive {
namespace {

constexpr Named<Command*> kCommands[] = {
    {"wait", Wait},
    {"tap", Tap},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"drop", Drop},
    {"key", PressKey},
    {"type", Type},
    {"background", Background},
    {"foreground", Foreground},
    {"clock", MoveClock},
    {"network", Network},
    {"service", Service},
    {"open", Open},
    {"pref", Pref},
    {"state", State},
    {"ui", Ui},
    {"events", Events},
    {"shot", Shot},
    {"quit", Quit},
};

}  // namespace

Driver::Driver(const Setup& setup) {
    // Before the engine starts, so that what it says about the data folder is heard.
    if (setup.logToTerminal) Log::ToTerminal();
    // Both listeners keep the address of this driver, so it must stay where it was built.
    Log::ToListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
    Journal::Listen(
        [this](Journal::Channel channel, std::string_view name, const EventParameters& parameters) {
            _reports[channel].emplace_back(name, parameters);
        });
    _host.emplace(setup.host);
    Display::Resize(setup.size, setup.cutOut);
    StartApp(setup.backend);
}

Json Driver::Run(std::string_view line) {
    try {
        if (HasQuit()) throw Refusal("the app has quit");
        Arguments arguments(line);
        Json answer{{"ok", true}};
        // An empty line is looked up as an empty name, and so gets the refusal that lists all
        // commands.
        arguments.Choice(kCommands)(*this, arguments, answer);
        return answer;
    } catch (const FatalError&) {
        // Caught first, so that the handler below cannot turn it into an ordinary answer.
        throw;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

void Driver::Quit() {
    if (HasQuit()) return;
    // If this throws, the host is kept and HasQuit stays false.
    _host->Quit();
    _host.reset();
}

}  // namespace drive
