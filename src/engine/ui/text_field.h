#pragma once

#include <string>
#include <string_view>

#include "engine/ui/touch_area.h"

struct InputEvent;

namespace render {
class Label;
}

namespace ui {

/// One line of plain, editable text with a blinking caret. A press gives it the focus; Enter, Escape, a press
/// elsewhere or leaving the screen takes that away, and Tab hands it to the next field of the canvas.
class TextField final : public Control {
public:
    /// `caret` is a child of the label's object; `hint` shows while the field is empty.
    TextField(render::Label& label, Object& caret, Object& hint);

    /// The player changed the text; the player pressed Enter.
    Event<> Edited;
    Event<> Submitted;

    /// In characters, not bytes.
    std::size_t maxLength = 64;
    /// Shows a dot for each character.
    bool secret = false;

    const std::string& Text() const { return _text; }
    /// Keeps only printable, well-formed characters, up to the limit.
    void SetText(std::string_view text);
    /// The number of characters.
    std::size_t Length() const { return _characters.size(); }

    void Focus();
    /// The field that has the focus, or null.
    static TextField* Focused();
    static void DropFocus();

    /// Takes a key or a piece of typed text.
    void Type(const InputEvent& event);

private:
    void OnCreate() override { Show(); }
    void OnDisabled() override;
    void OnFrame() override;
    void OnPress() override;

    void Insert(std::string_view text);
    void FocusNext();
    std::string Shown(std::size_t characters) const;
    void Show();

    render::Label& _label;
    Object& _caretObject;
    Object& _hint;
    std::vector<std::string> _characters;
    std::string _text;
    std::size_t _caret = 0;  // How many characters stand before it.
    double _lastTouched = 0;
};

}  // namespace ui
