/*
 * Turns the steps of a test into text commands for the driver and checks what comes back. Commands
 * go through Run, which passes the errors logged meanwhile to Judge; Do and Refused then decide
 * whether the answer is the one wanted. Quit judges the errors that are left, and the destructor
 * reports announced errors that never came. The setup outlives each driver, which is how the
 * calendar carries over from one start to the next.
 */
#include "support/flow_test.h"

#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "drive/controls.h"
#include "drive/paths.h"
#include "engine/ui/touch_area.h"

namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...));
}

}  // namespace

FlowTest::FlowTest() {
    setup.host.options.dataDir = folder.Path();
    setup.backend.passwordCost = Backend::kCheapestPasswordCost;
    SetTimeZone("UTC");
    // The built-in backend takes the country from the locale.
    setenv("LC_ALL", "en_GB.UTF-8", true);
}

FlowTest::~FlowTest() {
    // Quitting comes first, because closing the app may still log an announced error. An exception
    // must not leave a destructor, so it is turned into a test failure.
    EXPECT_NO_THROW(Quit());
    for (const auto& [text, came] : _expectedErrors)
        EXPECT_TRUE(came) << "No error was logged with: " << text;
}

void FlowTest::Start(const Presets& presets) {
    Quit();
    _driver.emplace(setup);
    for (const auto& [key, value] : presets) Prefs::Set(key, value);
}

void FlowTest::StartAtHome(const Presets& presets) {
    Start(presets);
    Settle();
}

void FlowTest::Quit() {
    if (!_driver) return;
    // The app's clock is kept for the next start. If the app has already quit by itself, the value
    // stays as it is, so that a SetNow made since then still holds.
    if (!_driver->HasQuit()) setup.host.now = DateTime::UtcNow();
    _driver->Quit();
    // The errors are taken after the driver has quit, so that those logged while closing count
    // too.
    Judge(_driver->TakeErrors());
    _driver.reset();
}

void FlowTest::SetNow(int year, int month, int day, int hour) {
    setup.host.now = DateTime(year, month, day, DateTime::Kind::Utc) + std::chrono::hours(hour);
    // A running calendar is moved by the difference: at 08:00, setting 10:00 on the same day moves
    // it on by two hours.
    if (_driver && !_driver->HasQuit()) _driver->GetHost().MoveCalendar(setup.host.now - DateTime::UtcNow());
}

void FlowTest::SetTimeZone(const char* zone) {
    setenv("TZ", zone, true);
    // The C library reads TZ again only when told to.
    tzset();
}

FlowTest::Json FlowTest::Run(std::string_view command) {
    if (!_driver) Fail("{}: the app has not been started", command);
    Json answer = _driver->Run(command);
    // Errors are judged before anyone looks at "ok", so they also count for a command that was
    // refused.
    if (answer.contains("errors")) Judge(answer["errors"]);
    return answer;
}

FlowTest::Json FlowTest::Do(std::string_view command) {
    Json answer = Run(command);
    if (answer["ok"] != true) Fail("{}: {}", command, answer["error"].get<std::string>());
    return answer;
}

std::string FlowTest::Refused(std::string_view command) {
    Json answer = Run(command);
    if (answer["ok"] == true) Fail("{}: it should have been refused", command);
    return answer["error"];
}

void FlowTest::Tap(std::string_view path) {
    Do(fmt::format("tap {}", path));
}

void FlowTest::TapBlindly(std::string_view path) {
    // Run is used in place of Do because the answer does not matter here, yet logged errors are
    // still judged.
    Run(fmt::format("tap {}", path));
}

void FlowTest::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void FlowTest::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first wait, so one that already holds costs no frame.
    for (double waited = 0; !condition(); waited += Time::kFrameSeconds) {
        if (waited > mostSeconds) Fail("still waiting after {} s, in {}", mostSeconds, State().dump());
        Wait(Time::kFrameSeconds);
    }
}

void FlowTest::Settle() {
    WaitUntil([this] {
        const Json state = State();
        return state.at("scene") == 1 && state.at("shield") == false;
    });
}

bool FlowTest::Shows(std::string_view path) {
    return drive::FindShown(path) != nullptr;
}

Object& FlowTest::ObjectAt(std::string_view path) {
    if (!Shows(path)) Fail("{} {}", path, drive::Exists(path) ? "is hidden" : "does not exist");
    return *drive::FindShown(path);
}

std::string FlowTest::TextOf(std::string_view path) {
    const std::string* text = drive::TextOf(ObjectAt(path));
    if (!text) Fail("{} has no text", path);
    return *text;
}

bool FlowTest::IsInteractable(std::string_view path) {
    const auto* area = ObjectAt(path).Get<ui::TouchArea>();
    if (!area) Fail("{} is not a control", path);
    return drive::IsInteractable(*area);
}

FlowTest::Json FlowTest::Pref(std::string_view key) {
    return Do(fmt::format("pref {}", key))["value"];
}

void FlowTest::Judge(const std::vector<std::string>& errors) {
    for (const std::string& line : errors) {
        bool expected = false;
        for (auto& [text, came] : _expectedErrors) {
            // The loop goes on after a match, so a line that contains several announced texts
            // marks each of them as come.
            if (line.find(text) != std::string::npos) expected = came = true;
        }
        EXPECT_TRUE(expected) << "Unexpected error in the log: " << line;
    }
}
