/*
 * Edits one text field at a time, the one held in `editing`. A click starts it, and TakeKeys turns
 * the keys of a frame into calls of MoveCaret and Replace, which end in Refresh to bring the
 * display up to date. Caret positions are bytes, while MaxLength counts characters.
 */
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/utf8.h"

namespace tolltown {
namespace {

Ref<TextField> editing;

bool IsPasting() {
    return Input::KeyDown("V") && (Input::KeyHeld("Left Ctrl") || Input::KeyHeld("Right Ctrl"));
}

}  // namespace

TextField* TextField::Editing() {
    return editing;
}

void TextField::Set(std::string text, bool notify) {
    if (MaxLength > 0) text.resize(Utf8::BytesOfFirst(text, MaxLength));
    // `text` is copied, not moved, as Changed still needs it. Setting the same text again leaves
    // the caret alone.
    bool changed = std::exchange(_text, text) != text;
    if (changed) _caret = _text.size();
    Refresh();
    if (changed && notify) Changed.Fire(text);
}

void TextField::PointerPressed(Vec2 pixel) {
    const UiRect* rect = Display ? Display->Owner().Get<UiRect>() : nullptr;
    if (editing != this || !rect) return;
    Rect area = rect->LocalRect();
    // Typeset text is measured from the top left corner, hence minimum x and maximum y.
    MoveCaret(Display->Typeset(area.Size()).ByteNear(rect->ToLocal(pixel) - Vec2{area.Min.x, area.Max.y}));
}

void TextField::PointerReleased(bool clicked) {
    if (!clicked || editing == this) return;
    editing = this;
    MoveCaret(_text.size());
    // Has to follow MoveCaret, which clears it.
    _untouched = true;
    EditingBegan.Fire();
}

void TextField::EndEditing() {
    if (editing != this) return;
    // Cleared before Refresh, so that the caret goes and listeners find the field no longer
    // edited.
    editing = nullptr;
    Refresh();
    EditingEnded.Fire(std::string(_text));
}

void TextField::TakeKeys() {
    std::string typed = Input::TypedText() + (IsPasting() ? Device::Clipboard() : "");
    bool enters = Input::KeyDown("Return") || Input::KeyDown("Keypad Enter");
    if (enters) typed += '\n';
    // Drops control characters, including the newline just added when the field has one line. As
    // unsigned, the bytes of UTF-8 letters are above ' ' and stay.
    std::erase_if(typed, [this](unsigned char byte) { return byte < ' ' && !(byte == '\n' && Multiline); });

    if (Input::KeyDown("Left")) MoveCaret(Utf8::Previous(_text, _caret));
    if (Input::KeyDown("Right")) MoveCaret(Utf8::Next(_text, _caret));
    if (Input::KeyDown("Home")) MoveCaret(0);
    if (Input::KeyDown("End")) MoveCaret(_text.size());
    if (Input::KeyDown("Backspace")) Replace(Utf8::Previous(_text, _caret), _caret, "");
    if (Input::KeyDown("Delete")) Replace(_caret, Utf8::Next(_text, _caret), "");
    if (!typed.empty()) Replace(_caret, _caret, std::move(typed));
    // Comes last, so that what was typed in the same frame still goes in.
    if ((enters && !Multiline) || Input::KeyDown("Escape") || !Interactable) EndEditing();
}

void TextField::MoveCaret(std::size_t byte) {
    _caret = std::min(byte, _text.size());
    _untouched = false;
    Refresh();
}

void TextField::Replace(std::size_t from, std::size_t to, std::string typed) {
    // The first edit after the click replaces the whole text, Backspace included; moving the caret
    // first prevents that.
    if (TypesOver && _untouched) {
        from = 0;
        to = _text.size();
    }
    const std::string before = _text;
    _text.erase(from, to - from);
    // Counted after the erasing: with a limit of 10 and 8 characters left, a paste of 5 keeps 2.
    if (MaxLength > 0) typed.resize(Utf8::BytesOfFirst(typed, MaxLength - Utf8::Length(_text)));
    _text.insert(from, typed);
    MoveCaret(from + typed.size());
    // Typing into a full field changes nothing and so fires nothing.
    if (_text != before) Changed.Fire(std::string(_text));
}

void TextField::Refresh() {
    SetActive(Placeholder, _text.empty() && editing != this);
    if (!Display) return;
    Display->ReadsMarks = false;
    Display->Caret = editing == this ? std::optional(_caret) : std::nullopt;
    Display->Set(_text);
}

}  // namespace tolltown
