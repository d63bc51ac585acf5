/*
 * Plays by weighted chance, sending everything through the Player as command lines. Run works in
 * bursts: it draws a mood, Act picks actions by that mood's weights, then Stop brings the game to
 * rest and PlayOn may play a game out. The dice are the player's own, so the order of draws is
 * part of what a seed reproduces. Once a network or service has been cut, Explains accepts the
 * errors that follow from it.
 */
#include "monkey/monkey.h"

#include <algorithm>

#include "drive/paths.h"
#include "engine/core/display.h"
#include "engine/core/object.h"
#include "game/game_manager.h"
#include "monkey/sight.h"
#include "services/sheet.h"

namespace monkey {
namespace {

constexpr int kLongestBurst = 300;
constexpr int kLongestGame = 600;
constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

constexpr const char* kServices[] = {"ads", "store", "backend"};
// Two of the four entries are "ok", so half the draws put a service right.
constexpr const char* kModes[] = {"ok", "ok", "fail", "hold"};
constexpr const char* kKeys[] = {"Escape", "Escape", "Escape", "Backspace", "Enter",
                                 "Tab",    "Left",   "Delete", "A"};
constexpr const char* kTexts[] = {"Ada",      "monkey-business",
                                  " ",        "<b>{0}%s</color>",
                                  "\"'\\/..", "Zoë 猫 🐒",
                                  "\xff\xc3", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
// In seconds; the longest, 34,560,000, still fits an int.
constexpr int kLeaps[] = {40, 200, kHour, 7 * kHour, kDay, 3 * kDay, 32 * kDay, 400 * kDay};
constexpr double kWaits[] = {0.02, 0.05, 0.05, 0.1, 0.1, 0.2, 0.4, 0.4, 1};

/// What the game rightly logs as an error once the network or a service has been cut.
constexpr std::string_view kErrorsOfACutLine[] = {
    "The server cannot be reached.", "task.IsFaulted", "-NoInternet", "-NoLogin", "GetUserMeta-Error",
    "ReadGrants-Error", "KeepGrant-Error", "SignInAnonymouslyAsync-Error", "SignInWithCredentialAsync Fail",
    // A request made as the guest while the answer to a sign-in is kept back.
    "That is not your id."};

}  // namespace

// The weights stand in the order of Mood. Each column adds up to 100, so they read as percentages,
// though Act sums them itself. A weight of 0 is never drawn.
const Monkey::Action Monkey::kActions[] = {
    {&Monkey::TapControl, {40, 3, 25}},  {&Monkey::DoubleTap, {4, 1, 12}},
    {&Monkey::TapPoint, {8, 3, 15}},     {&Monkey::Drag, {4, 2, 6}},
    {&Monkey::HoldOrLetGo, {1, 1, 6}},   {&Monkey::Play, {5, 70, 8}},
    {&Monkey::Type, {4, 0, 3}},          {&Monkey::PressKey, {2, 1, 6}},
    {&Monkey::Wait, {26, 15, 7}},        {&Monkey::LeaveAndReturn, {1, 1, 3}},
    {&Monkey::MoveClock, {2, 1, 3}},     {&Monkey::SwitchNetwork, {1, 1, 2}},
    {&Monkey::SwitchService, {2, 1, 4}},
};

Monkey::Monkey(Player& player) : _player(player), _dice(player.GetDice()), _isMiser(!_dice.OneIn(3)) {
    // The player now holds a pointer to this monkey, which must neither move nor die while
    // commands are still being sent.
    player.explains = std::bind_front(&Monkey::Explains, this);
}

// PlayOn counts its drops too, so the total can pass the limit by up to kLongestGame: 2000 asked
// for may end as 2600.
void Monkey::Run(int actions) {
    while (_actionsMade < actions) {
        _mood = static_cast<Mood>(_dice.Between(Browsing, Frantic));
        _isCareless = _dice.OneIn(2);
        const int end = std::min(actions, _actionsMade + _dice.Between(1, kLongestBurst));
        while (_actionsMade < end) Act();
        Stop();
        PlayOn();
    }
}

void Monkey::Act() {
    int total = 0;
    for (const Action& action : kActions) total += action.weights[_mood];
    // Each weight is taken off the draw until nothing is left. When Browsing, a 45 becomes 5 after
    // TapControl and 1 after DoubleTap, then -7, which picks TapPoint. As the draw is at most the
    // total, some action is always found.
    int draw = _dice.Between(1, total);
    const auto isDrawn = [&](const Action& action) { return (draw -= action.weights[_mood]) <= 0; };
    // Counted before the action is made, so that TapControl can take a refused tap back.
    ++_actionsMade;
    (this->*std::ranges::find_if(kActions, isDrawn)->make)();
}

void Monkey::Stop() {
    // A finger left down would otherwise reach into the settling and the next burst.
    if (_isPressing) HoldOrLetGo();
    // A line may stay cut for good, but an answer that is kept back does come in the end.
    for (const char* service : kServices) SetService(service, _dice.OneIn(8) ? "fail" : "ok");
    _player.Settle();
    // One time in four all pop-ups are left, three in eight just the top one, and otherwise the
    // game stays where it settled.
    if (_dice.OneIn(4)) {
        _player.GetToPlay();
    } else if (_dice.OneIn(2)) {
        _player.LeaveTopPopup();
    }
}

void Monkey::PlayOn() {
    // The daily challenge is a long way to go for a monkey, so it makes the most of one.
    const bool isDaily =
        RunningGame() && dynamic_cast<GameActiveData_DailyChallenge*>(RunningGame()->ActiveData.get());
    if (!isDaily && !_dice.OneIn(8)) return;
    // The cap ends the loop even if no pop-up or sheet ever opens.
    for (int drops = 0; drops < kLongestGame && !TopPopup() && !Sheet::Showing(); ++drops, ++_actionsMade) {
        _player.Drop(_isCareless);
        _player.Do("wait 0.8");
    }
    _player.Settle();
}

bool Monkey::Explains(std::string_view error) const {
    // The flag is never cleared, so an error logged after the line is back is still accounted for.
    return _hasCutALine && Mentions(error, kErrorsOfACutLine);
}

std::string Monkey::RandomPoint() {
    constexpr int kBeyond = 20;
    const glm::ivec2 size = Display::Bounds().Size();
    // Drawn in a statement of its own: C++ does not fix the order in which arguments are
    // evaluated, and swapped draws would change what a seed plays.
    const int x = _dice.Between(-kBeyond, size.x + kBeyond);
    return fmt::format("{} {}", x, _dice.Between(-kBeyond, size.y + kBeyond));
}

void Monkey::TapControl() {
    if (_dice.OneIn(2) && _player.SignIn()) return;
    std::vector<std::string> controls = ReachableControls();
    // Or the shop's many offers would keep it there, and no count would ever run out.
    if (_isMiser) std::erase_if(controls, IsOffer);
    if (controls.empty()) return Wait();
    // Of a few, the one tapped least so far: that leads deeper than an even chance does.
    const std::string few[] = {_dice.Among(controls), _dice.Among(controls), _dice.Among(controls)};
    // A path not tapped yet counts as 0, and a tie goes to the first. With counts of 5, 0 and 2,
    // the second is tapped.
    const std::string& path =
        *std::ranges::min_element(few, {}, [&](const auto& each) { return _taps[each]; });
    // Counted even if the tap is then refused, so an unreachable control loses its lead over the
    // others.
    ++_taps[path];
    if (!_player.Tap(path)) --_actionsMade;
}

void Monkey::DoubleTap() {
    const std::vector<std::string> controls = ReachableControls();
    if (controls.empty()) return TapPoint();
    // Worked out once, since the first tap may move or close the control.
    const Vec2 centre = drive::ToScript(drive::FindShown(_dice.Among(controls))->WorldRect().Centre());
    for (const char* step : {"press", "release", "press", "release"}) {
        _player.Do("{} {:.0f} {:.0f}", step, centre.x, centre.y);
    }
}

void Monkey::TapPoint() {
    const std::string point = RandomPoint();
    _player.Do("press {}", point);
    _player.Do("release {}", point);
}

void Monkey::Drag() {
    for (const char* step : {"press", "move", "move", "release"}) _player.Do("{} {}", step, RandomPoint());
}

void Monkey::HoldOrLetGo() {
    // Flipped first, so the line below sends the new state. A press lasts through other actions
    // until this is drawn again or Stop lets go.
    _isPressing = !_isPressing;
    _player.Do("{} {}", _isPressing ? "press" : "release", RandomPoint());
}

void Monkey::Play() {
    if (TopPopup() || Sheet::Showing()) return TapControl();
    _player.Drop(_isCareless);
    if (_mood == Playing) _player.Do("wait 0.2");
}

void Monkey::Type() {
    // The text is an argument and not the format, so its braces pass through unchanged.
    _player.Do("type {}", _dice.Among(kTexts));
}

void Monkey::PressKey() {
    _player.Do("key {}", _dice.Among(kKeys));
}

void Monkey::Wait() {
    _player.Do("wait {}", _dice.Among(kWaits));
}

void Monkey::LeaveAndReturn() {
    _player.Do("background");
    // The clock moves while the app is in the background, so the game returns to a different time.
    if (_dice.OneIn(2)) MoveClock();
    _player.Do("foreground");
}

void Monkey::MoveClock() {
    const int leap = _dice.Among(kLeaps);
    _player.Do("clock {}", _dice.OneIn(3) ? -leap : leap);
}

void Monkey::SwitchNetwork() {
    const bool cuts = _dice.OneIn(4);
    _hasCutALine |= cuts;
    _player.Do("network {}", cuts ? "off" : "on");
}

void Monkey::SwitchService() {
    // Drawn before the call below, to keep the order of the two draws fixed.
    const std::string_view mode = _dice.Among(kModes);
    SetService(_dice.Among(kServices), mode);
}

void Monkey::SetService(std::string_view service, std::string_view mode) {
    // A "hold" counts as a cut as well, and so does a "fail" set by Stop.
    _hasCutALine |= mode != "ok";
    _player.Do("service {} {}", service, mode);
}

}  // namespace monkey
