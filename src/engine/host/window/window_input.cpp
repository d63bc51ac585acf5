/*
 * Maps each SDL event to at most one game event. The pointer's last position and whether it is
 * pressed are kept between calls, because wheel and focus events carry no position of their own
 * here, and because moves count only during a press. Each press therefore ends in exactly one
 * Release or Cancel before another can begin.
 */
#include "engine/host/window/window_input.h"

#include <utility>

#include <SDL.h>

#include "engine/core/display.h"

namespace {

struct KeyMeaning {
    SDL_Keycode code;
    Key key;
    /// Whether it goes on working while it is held down.
    bool repeats = false;
};

constexpr KeyMeaning kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
};

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    for (const KeyMeaning& meaning : kKeys) {
        // A held key that does not repeat falls through to the letter check, which turns it down
        // as well.
        if (meaning.code == code && (meaning.repeats || !event.repeat)) return meaning.key;
    }
    if (code < SDLK_a || code > SDLK_z || event.repeat) return {};
    // SDL's letter codes are the lower-case characters, so SDLK_c gives 'A' + 2, which is 'C'.
    return LetterKey(static_cast<char>('A' + code - SDLK_a));
}

}  // namespace

std::optional<InputEvent> WindowInput::Translate(const SDL_Event& event, Vec2 density) {
    using Kind = InputEvent::Kind;
    // Reads the position when it is called, so a case must store the new one first. SDL counts in
    // desktop units: 100 at a density of 2 is pixel 200.
    const auto point = [&] { return Display::FromPixel(_position * density); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Another button is turned down before the exchange, so it cannot change the pressed
            // state. A button event that changes nothing is dropped, such as the release that
            // follows a Cancel.
            if (event.button.button != SDL_BUTTON_LEFT || std::exchange(_pressed, down) == down) return {};
            _position = {event.button.x, event.button.y};
            return InputEvent{down ? Kind::Press : Kind::Release, point()};
        }
        case SDL_MOUSEMOTION:
            // A finger cannot hover, so neither does the mouse.
            _position = {event.motion.x, event.motion.y};
            if (!_pressed) return {};
            return InputEvent{Kind::Move, point()};
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY == 0) return {};
            return InputEvent{Kind::Wheel, point(), event.wheel.preciseY};
        case SDL_WINDOWEVENT: {
            const bool lost = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                              event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            // Once the focus is gone the release may never arrive, so a held press is cancelled
            // now. Without a press there is nothing to cancel.
            if (!lost || !std::exchange(_pressed, false)) return {};
            return InputEvent{Kind::Cancel, point()};
        }
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) return InputEvent{.kind = Kind::Key, .key = *key};
            return {};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        default: return {};
    }
}
