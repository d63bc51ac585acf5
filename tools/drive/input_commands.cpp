/*
 * Plays the part of the player's finger and keyboard. Each command reads its arguments to the end
 * before it pushes an event, so a bad line sends no input. Send gives every event a frame of its
 * own, so the app has dealt with a press before the move or release that follows it.
 */
#include "drive/commands.h"
#include "drive/controls.h"
#include "drive/paths.h"
#include "engine/core/input.h"
#include "game/game_manager.h"
#include "game/play_area/play_area.h"

namespace drive {
namespace {

// Wide enough for points off the display, while infinity is still refused.
constexpr double kFarthest = 100'000;

constexpr Named<Key> kKeys[] = {
    {"Escape", Key::Escape}, {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Enter", Key::Enter},
    {"Tab", Key::Tab},       {"Left", Key::Left},           {"Right", Key::Right},   {"Home", Key::Home},
    {"End", Key::End},
};

void Send(Driver& driver, InputEvent event) {
    Input::Push(std::move(event));
    driver.GetHost().RunFrame();
}

void SendPointer(Driver& driver, Arguments& arguments, InputEvent::Kind kind) {
    const double x = arguments.Number(-kFarthest, kFarthest);
    const double y = arguments.Number(-kFarthest, kFarthest);
    arguments.End();
    Send(driver, {kind, FromScript(Vec2(x, y))});
}

}  // namespace

void Tap(Driver& driver, Arguments& arguments, Json&) {
    // The point is worked out once: the release lands there even if the press made the control
    // move. It needs no FromScript, which is for coordinates written in a script.
    const Vec2 point = AimAt(arguments.Rest());
    Send(driver, {InputEvent::Kind::Press, point});
    Send(driver, {InputEvent::Kind::Release, point});
}

void Press(Driver& driver, Arguments& arguments, Json&) {
    SendPointer(driver, arguments, InputEvent::Kind::Press);
}

void Move(Driver& driver, Arguments& arguments, Json&) {
    SendPointer(driver, arguments, InputEvent::Kind::Move);
}

void Release(Driver& driver, Arguments& arguments, Json&) {
    SendPointer(driver, arguments, InputEvent::Kind::Release);
}

void Drop(Driver& driver, Arguments& arguments, Json&) {
    const auto x = static_cast<float>(arguments.Number(-kFarthest, kFarthest));
    arguments.End();
    const Vec2 from = play_area::kOnCanvas.Centre();
    // The drag is the wanted shift divided by the aim rate: at a rate of 0.0125, a place 2 units
    // right of the drop point takes a drag of 160 canvas units.
    const Vec2 to = from + Vec2((x - play_area::kDropPoint.x) / GameManager::kAimRate, 0);
    Send(driver, {InputEvent::Kind::Press, from});
    Send(driver, {InputEvent::Kind::Move, to});
    Send(driver, {InputEvent::Kind::Release, to});
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
    const std::string_view name = arguments.Rest();
    // Only a single capital counts as a letter key; a small "a" is looked up in the table and
    // refused.
    const bool isLetter = name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
    // Reads the name afresh as a line of its own, so that End can refuse a second word, as in "Tab
    // Tab".
    Arguments named(name);
    const Key key = isLetter ? LetterKey(named.Word()[0]) : named.Choice(kKeys);
    named.End();
    Send(driver, {.kind = InputEvent::Kind::Key, .key = key});
}

void Type(Driver& driver, Arguments& arguments, Json&) {
    // The blanks at both ends are part of the text: with two blanks after the command, the second
    // one is typed. The whole text arrives as one event.
    Send(driver, {.kind = InputEvent::Kind::Text, .text = std::string(arguments.Verbatim())});
}

}  // namespace drive
