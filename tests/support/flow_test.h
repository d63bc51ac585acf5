#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"

/// Plays the whole game through the driver, on a data folder of its own, in the time zone UTC.
///
/// A step that cannot be taken throws, which ends the test with the reason. An error in the log fails the
/// test unless ExpectError announced it.
class FlowTest : public testing::Test {
protected:
    using Json = drive::Json;
    using Presets = std::map<std::string, Prefs::Value>;
    using Names = std::vector<std::string>;

    FlowTest();
    ~FlowTest() override;

    /// Starts the app with `setup` and stores the presets before its first frame. A running app is quit
    /// first; the data folder stays, and the calendar goes on from where it was.
    void Start(const Presets& presets = {});
    /// Start, then through the splash until the home screen takes touches.
    void StartAtHome(const Presets& presets = {});
    /// Closes the app, as the player would.
    void Quit();

    /// Sets the calendar, of the running app or of the next start, to an hour of a day in UTC.
    void SetNow(int year, int month, int day, int hour = 10);
    /// A value for TZ, such as "Asia/Tokyo".
    static void SetTimeZone(const char* zone);

    /// Any command of the driver. Do insists that it is carried out; Refused that it is not, and says why.
    Json Do(std::string_view command);
    std::string Refused(std::string_view command);

    void Tap(std::string_view path);
    /// Taps, as a player would who does not look whether the control takes touches: a refusal is no failure.
    void TapBlindly(std::string_view path);
    void Wait(double seconds);
    /// Runs frames until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    /// Runs frames until scene 1 is active and its shield is down, as after a pop-up has opened or closed.
    void Settle();

    bool Shows(std::string_view path);
    /// These three want an object that is shown.
    Object& ObjectAt(std::string_view path);
    std::string TextOf(std::string_view path);
    bool IsInteractable(std::string_view path);

    Json State() { return Do("state"); }
    /// The open pop-ups, lowest first.
    Names Popups() { return State().at("popups"); }
    /// A number, a text or null.
    Json Pref(std::string_view key);
    /// What happened since the last call, such as `Events()["sounds"]`.
    Json Events() { return Do("events"); }

    /// Lets error lines that contain this text pass from now on. The test fails if none ever comes.
    void ExpectError(std::string text) { _expectedErrors.emplace(std::move(text), false); }

    TempFolder folder;
    /// Seed, display and debug flag of the next start.
    drive::Driver::Setup setup;

private:
    Json Run(std::string_view command);
    void Judge(const std::vector<std::string>& errors);

    std::optional<drive::Driver> _driver;
    std::map<std::string, bool> _expectedErrors;  // Whether each has come.
};
