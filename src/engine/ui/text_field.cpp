/*
 * Edits text as a list of characters, with the caret as an index into it, and Show rebuilds the
 * string, label, hint and caret position from these. The fields of a run share one focus handle;
 * Focus and DropFocus move it and switch the host's typing on and off. Type applies keys and text,
 * while OnFrame blinks the caret and gives up the focus off screen.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/render/text/label.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

constexpr double kBlinkSeconds = 1.06;
constexpr std::string_view kSecretDot = "•";

PerRun<Handle<TextField>> focused;

}  // namespace

TextField::TextField(render::Label& label, Object& caret, Object& hint)
    : _label(label), _caretObject(caret), _hint(hint) {
    label.style.plain = true;
    caret.SetActive(false);
}

// Leaves the caret after the last character kept, and does not raise Edited.
void TextField::SetText(std::string_view text) {
    _characters.clear();
    _caret = 0;
    Insert(text);
    Show();
}

void TextField::Focus() {
    // The old field's caret must be hidden while the handle still leads to it.
    DropFocus();
    *focused = this;
    Host::Current().SetTyping(true);
    Show();
}

TextField* TextField::Focused() {
    return focused->Get();
}

void TextField::DropFocus() {
    if (!*focused) return;
    std::exchange(*focused, nullptr)->_caretObject.SetActive(false);
    Host::Current().SetTyping(false);
}

void TextField::Type(const InputEvent& event) {
    // Show rewrites the text, so a copy is needed to tell whether it changed. Moving the caret, or
    // typing into a full field, raises no Edited.
    const std::string before = _text;
    const auto eraseAtCaret = [this] {
        if (_caret < Length()) _characters.erase(_characters.begin() + static_cast<std::ptrdiff_t>(_caret));
    };
    if (event.kind == InputEvent::Kind::Text) {
        Insert(event.text);
    } else if (event.key == Key::Backspace && _caret > 0) {
        // Steps back, then erases what is now at the caret: "abc" with the caret at 2 becomes "ac"
        // with the caret at 1.
        --_caret;
        eraseAtCaret();
    } else {
        switch (event.key) {
            case Key::Delete: eraseAtCaret(); break;
            case Key::Left: _caret -= _caret > 0; break;
            case Key::Right: _caret += _caret < Length(); break;
            case Key::Home: _caret = 0; break;
            case Key::End: _caret = Length(); break;
            case Key::Tab: FocusNext(); break;
            case Key::Escape: DropFocus(); break;
            case Key::Enter:
                DropFocus();
                // Raised after the focus is gone, and nothing here touches the field afterwards,
                // so a handler may move the focus elsewhere.
                Submitted();
                return;
            default: break;
        }
    }
    Show();
    if (_text != before) Edited();
}

void TextField::OnDisabled() {
    if (Focused() == this) DropFocus();
}

void TextField::OnFrame() {
    if (Focused() != this) return;
    if (!IsOnScreen(GetObject())) return DropFocus();
    // Each Show restarts the period, so the caret stays lit for the first 0.53 s after a key.
    _caretObject.SetActive(std::fmod(Time::RealTotal() - _lastTouched, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::OnPress() {
    Pressed();
    if (!IsInteractable()) return;
    const std::size_t byte = _label.CaretNear(_label.GetObject().ToLocal(Vec3(Input::Pointer(), 0)).x);
    // The label yields a byte offset into what it shows. Counting characters makes it fit the real
    // text too: a dot takes three bytes, so byte 6 is caret 2.
    _caret = utf8::Length(std::string_view(_label.Text()).substr(0, byte));
    Focus();
}

void TextField::Insert(std::string_view text) {
    while (!text.empty() && Length() < maxLength) {
        const utf8::Character character = utf8::TakeFirst(text);
        // Skipped characters do not count towards the limit.
        if (!character.IsPrintable()) continue;
        _characters.emplace(_characters.begin() + static_cast<std::ptrdiff_t>(_caret++), character.bytes);
    }
}

void TextField::FocusNext() {
    auto fields = GetObject().FindAbove<Canvas>()->GetObject().FindAllBelow<TextField>();
    std::erase_if(fields, [](const TextField* field) { return !field->IsLive(); });
    // Stepping past this field needs it to be in the list, which keeps live fields only. After the
    // last comes the first.
    const auto next = std::ranges::find(fields, this) + 1;
    (next == fields.end() ? fields.front() : *next)->Focus();
}

std::string TextField::Shown(std::size_t characters) const {
    std::string shown;
    for (std::size_t i = 0; i < characters; ++i) shown += secret ? kSecretDot : _characters[i];
    return shown;
}

void TextField::Show() {
    _text.clear();
    for (const std::string& character : _characters) _text += character;
    _label.SetText(Shown(Length()));
    _hint.SetActive(_text.empty());
    if (Focused() != this) return;
    _lastTouched = Time::RealTotal();
    // Measured on the shown prefix, so a secret field places its caret by the dots.
    _caretObject.SetLocalPosition({_label.CaretX(Shown(_caret).size()), _caretObject.LocalPosition().y, 0});
}

}  // namespace ui
