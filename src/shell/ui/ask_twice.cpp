#include "shell/ui/ask_twice.h"

namespace tolltown {
namespace {

constexpr auto CalmCall = "CalmAskTwice";

}  // namespace

void AskTwice::Press() {
    if (_asking) {
        Calm();
        if (Confirmed) Confirmed();
        return;
    }
    _asking = true;
    _caption = Caption->Get();
    _icon = Icon->Get();
    Caption->Set(Question);
    Icon->Set(WarningIcon);
    // Unscaled: the panel may be open while the game is paused.
    AfterUnscaled(
        SecondsToConfirm, [this] { Calm(); }, CalmCall);
}

void AskTwice::Calm() {
    CancelCalls(CalmCall);
    if (!std::exchange(_asking, false)) return;
    Caption->Set(_caption);
    Icon->Set(_icon);
}

}  // namespace tolltown
