#include "monkey/player.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bots/player.h"
#include "framework/ui/game_state.h"
#include "game/game_manager.h"
#include "monkey/invariants.h"
#include "monkey/sight.h"
#include "services/sheet.h"

namespace monkey {
namespace {

constexpr double kLookSeconds = 0.2;
/// Longer than the longest show, in which the pass runs through the levels of a whole season.
constexpr int kMostLooks = 300;
/// A single good look may fall between two steps of a sequence.
constexpr int kCalmLooks = 2;
constexpr int kMostTries = 80;
constexpr int kMostPopupsBeforePlay = 40;
/// Few, so that a run comes back to an account that has a cloud save.
constexpr const char* kAccounts[] = {"Ada", "Bo"};
/// The game logs it as an error when the player backs out of signing in.
constexpr std::string_view kErrorsOfCancelling[] = {"GoogleSignIn Fail", "The sign-in was cancelled."};

/// What the handlers that lead out of a pop-up tend to be called. They are tried first.
constexpr std::string_view kExitWords[] = {"Close", "NoThank", "Resume", "Play", "Cancel", "Back"};

drive::Driver::Setup WithCheapPasswords(drive::Driver::Setup setup) {
    setup.backend.passwordCost = Backend::kCheapestPasswordCost;
    return setup;
}

bool LooksLikeExit(const std::string& path) {
    return Mentions(std::string_view(path).substr(path.find('/')), kExitWords);
}

}  // namespace

bool Mentions(std::string_view text, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

Player::Player(const drive::Driver::Setup& setup)
    : _driver(WithCheapPasswords(setup)), _dice(setup.host.seed) {}

void Player::Store(std::string_view key, const drive::Json& value) {
    Do("pref {} {}", key, value.dump());
}

void Player::Settle() {
    std::string broken;
    for (int look = 0, calm = 0; look < kMostLooks; ++look) {
        AnswerSheet();
        Do("wait {}", kLookSeconds);
        const std::optional<std::string> now = BrokenInvariant(checksCounts);
        calm = now ? 0 : calm + 1;
        if (calm == kCalmLooks) return;
        if (now) broken = *now;
    }
    throw Finding("{}, with {}", broken, DescribeStack());
}

void Player::LeaveTopPopup() {
    const Handle<GameState> popup = TopPopup();
    for (int tries = 0; popup && IsOpen(*popup); ++tries) {
        if (tries == kMostTries) throw Finding("no control leads out of {}", DescribeStack());
        std::vector<std::string> controls = ReachableControls();
        const bool wantsExit = tries % 2 == 0 && std::ranges::any_of(controls, LooksLikeExit);
        if (wantsExit) std::erase_if(controls, std::not_fn(LooksLikeExit));
        if (!controls.empty()) Tap(_dice.Among(controls));
        const bool hasLeft = !popup || !IsOpen(*popup);
        Settle();
        if (hasLeft) return;
    }
}

void Player::GetToPlay() {
    Settle();
    for (int left = 0; TopPopup(); ++left) {
        if (left == kMostPopupsBeforePlay) throw Finding("the pop-ups never end, now {}", DescribeStack());
        LeaveTopPopup();
    }
}

void Player::Drop(bool careless) {
    const GameManager* game = RunningGame();
    const bool aims = !careless && game && game->WaitingBlock();
    Do("drop {:.2f}", aims ? bots::Aim() : static_cast<float>(_dice.Between(-230, 230)) / 100);
}

bool Player::SignIn() {
    if (Sheet::Showing() != Sheet::Kind::Account || !Tap("Sheet/Account")) return false;
    Do("type {}", _dice.Among(kAccounts));
    Tap("Sheet/Password");
    Do("type open sesame");
    return Tap("Sheet/SignIn");
}

void Player::Quit() {
    Do("quit");
}

bool Player::Send(const std::string& line) {
    if (onLine) onLine(line);
    const bool done = _driver.Run(line)["ok"];
    JudgeErrors();
    if (_driver.HasQuit()) return done;

    if (const GameState* top = TopPopup()) _reached.insert(top->Name());
    // Nobody reads these, and a long run would pile them up.
    _driver.GetHost().Recorded() = {};
    for (const auto channel : {Journal::Channel::Analytics, Journal::Channel::Attribution}) {
        _driver.TakeReports(channel);
    }
    return done;
}

void Player::JudgeErrors() {
    for (const std::string& error : _driver.TakeErrors()) {
        if (Mentions(error, kErrorsOfCancelling)) continue;
        if (!explains || !explains(error)) throw Finding("the log has an error: {}", error);
    }
}

void Player::AnswerSheet() {
    if (!Sheet::Showing()) return;
    if (_dice.OneIn(2) && SignIn()) return;
    const std::vector<std::string> controls = ReachableControls();
    if (!controls.empty()) Tap(_dice.Among(controls));
}

}  // namespace monkey
