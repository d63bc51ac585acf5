#pragma once

#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "drive/driver.h"
#include "monkey/dice.h"

namespace monkey {

/// Something that must never happen to a player, and has.
class Finding : public std::runtime_error {
public:
    template <class... Args>
    explicit Finding(fmt::format_string<Args...> format, Args&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...)) {}
};

/// Whether any of the words is in the text.
bool Mentions(std::string_view text, std::span<const std::string_view> words);

/// One run of the app, and the deliberate moves in it. It acts only through the driver's commands, so the
/// lines that it sends replay the run. Any call may throw a Finding.
class Player {
public:
    explicit Player(const drive::Driver::Setup& setup);

    /// Hears of each line before it is carried out.
    std::function<void(const std::string& line)> onLine;
    /// Says whether a logged error is accounted for. Any other is a finding.
    std::function<bool(std::string_view error)> explains;
    /// Off for a player whose stored counts were negative to begin with.
    bool checksCounts = true;

    /// A command that the driver must carry out.
    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... arguments) {
        const std::string line = fmt::format(format, std::forward<Args>(arguments)...);
        if (!Send(line)) throw Finding("the driver refused: {}", line);
    }
    /// Whether the control could be reached.
    bool Tap(const std::string& path) { return Send("tap " + path); }
    void Store(std::string_view key, const drive::Json& value);

    /// Answers any sheet and waits for the game to come to rest with every invariant holding.
    void Settle();
    /// Works the controls of a settled game until the top pop-up has gone.
    void LeaveTopPopup();
    /// Leaves one pop-up after another, until a cube can be dropped.
    void GetToPlay();
    /// Drops the waiting cube: where it is likely to merge, or anywhere.
    void Drop(bool careless);
    /// Fills in the account sheet and sends it off. False when there is none to fill in.
    bool SignIn();
    void Quit();

    Dice& GetDice() { return _dice; }
    /// The pop-ups that have been on top.
    const std::set<std::string>& Reached() const { return _reached; }

private:
    bool Send(const std::string& line);
    void JudgeErrors();
    void AnswerSheet();

    drive::Driver _driver;
    Dice _dice;
    std::set<std::string> _reached;
};

}  // namespace monkey
