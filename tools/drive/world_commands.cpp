/*
 * Carries out the commands that change the world around the player: time, pausing, the calendar,
 * the network, the services, pop-ups and stored preferences. Each reads its arguments in the order
 * of the line and acts only once they are all read, so that a refused line changes nothing. Most
 * leave the answer as it is; reading a preference adds its value.
 */
#include <cmath>
#include <limits>

#include "drive/commands.h"
#include "engine/storage/prefs.h"
#include "framework/ui/state_manager.h"
#include "services/service_line.h"

namespace drive {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;
/// More seconds than the calendar holds, and still few enough to count in ticks.
constexpr double kLongestLeap = 4e11;

constexpr Named<bool> kOnOrOff[] = {{"on", true}, {"off", false}};
constexpr Named<ServiceLine& (*)()> kServices[] = {
    {"ads", ServiceLine::Ads}, {"store", ServiceLine::Store}, {"backend", ServiceLine::Backend}};
constexpr Named<ServiceLine::Mode> kModes[] = {
    {"ok", ServiceLine::Mode::Ok}, {"fail", ServiceLine::Mode::Fail}, {"hold", ServiceLine::Mode::Hold}};

Prefs::Value ParseValue(std::string_view text) {
    // With exceptions off, bad JSON gives a discarded value, which is neither null, string nor
    // number and so ends in the refusal below.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_null()) return {};
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) {
        using Limits = std::numeric_limits<int>;
        // A double holds every 32-bit whole number exactly, and the range is checked before the
        // cast. So 3.0 is stored as 3, while 2.5 and 2147483648 are refused.
        const double number = json;
        if (number == std::trunc(number) && number >= Limits::min() && number <= Limits::max()) {
            return static_cast<int>(number);
        }
    }
    throw Refusal("a preference is a whole number of 32 bits, a JSON string or null");
}

Json ToJson(const Prefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return nullptr;
}

}  // namespace

void Wait(Driver& driver, Arguments& arguments, Json&) {
    const double seconds = arguments.Number(0, kLongestWait);
    arguments.End();
    driver.GetHost().RunSeconds(seconds);
}

void Background(Driver& driver, Arguments& arguments, Json&) {
    arguments.End();
    driver.GetHost().SetPaused(true);
}

void Foreground(Driver& driver, Arguments& arguments, Json&) {
    arguments.End();
    driver.GetHost().SetPaused(false);
}

void MoveClock(Driver& driver, Arguments& arguments, Json&) {
    // Negative leaps are allowed too, and move the calendar back.
    const std::chrono::duration<double> leap(arguments.Number(-kLongestLeap, kLongestLeap));
    arguments.End();
    driver.GetHost().MoveCalendar(std::chrono::round<TimeSpan>(leap));
}

void Network(Driver& driver, Arguments& arguments, Json&) {
    const bool online = arguments.Choice(kOnOrOff);
    arguments.End();
    driver.GetHost().SetOnline(online);
}

void Service(Driver&, Arguments& arguments, Json&) {
    // The choice is a function, called at once to get the line of that service.
    ServiceLine& line = arguments.Choice(kServices)();
    const ServiceLine::Mode mode = arguments.Choice(kModes);
    arguments.End();
    line.SetMode(mode);
}

void Open(Driver&, Arguments& arguments, Json&) {
    const std::string_view name = arguments.Word();
    arguments.End();
    // Validity comes first, because asking for the singleton would make a manager where the scene
    // has none.
    if (!StateManager::IsInstanceValid() || !StateManager::I().FindPopupByName(name))
        throw Refusal("there is no such pop-up");
    StateManager::I().LoadPopup(name, true);
}

void Pref(Driver&, Arguments& arguments, Json& answer) {
    const std::string_view key = arguments.Word();
    // A key alone reads. With more on the line it writes, and the JSON null stores an empty value,
    // which reads back as null.
    if (arguments.IsEmpty()) {
        answer["value"] = ToJson(Prefs::Get(key));
    } else {
        Prefs::Set(key, ParseValue(arguments.Rest()));
    }
}

void Quit(Driver& driver, Arguments& arguments, Json&) {
    arguments.End();
    driver.Quit();
}

}  // namespace drive
