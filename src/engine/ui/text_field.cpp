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
    bool changed = std::exchange(_text, text) != text;
    Refresh();
    if (changed && notify) Changed.Fire(text);
}

void TextField::PointerReleased(bool clicked) {
    if (!clicked || editing == this) return;
    editing = this;
    _untouched = true;
    Refresh();
}

void TextField::EndEditing() {
    if (editing != this) return;
    editing = nullptr;
    Refresh();
    EditingEnded.Fire(std::string(_text));
}

void TextField::TakeKeys() {
    std::string typed = Input::TypedText() + (IsPasting() ? Device::Clipboard() : "");
    bool enters = Input::KeyDown("Return") || Input::KeyDown("Keypad Enter");
    if (enters) typed += '\n';
    std::erase_if(typed, [this](unsigned char byte) { return byte < ' ' && !(byte == '\n' && Multiline); });

    bool erases = Input::KeyDown("Backspace");
    if (erases || !typed.empty()) {
        std::string kept = TypesOver && _untouched ? "" : _text;
        if (erases) Utf8::DropLast(kept);
        _untouched = false;
        Set(kept + typed, true);
    }
    if ((enters && !Multiline) || Input::KeyDown("Escape") || !Interactable) EndEditing();
}

void TextField::Refresh() {
    SetActive(Placeholder, _text.empty() && editing != this);
    if (!Display) return;
    Display->ReadsMarks = false;
    Display->ShowsCaret = editing == this;
    Display->Set(_text);
}

}  // namespace tolltown
