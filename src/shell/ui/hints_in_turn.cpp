#include "shell/ui/hints_in_turn.h"

namespace tolltown {

void HintsInTurn::Queue(Object& hint) {
    _hints.emplace_back(hint.Add<CanvasGroup>());
}

void HintsInTurn::LateUpdate() {
    bool taken = false;
    for (CanvasGroup* hint : _hints) {
        if (!hint) continue;
        const bool seen = !taken && hint->Owner().IsActiveInScene();
        hint->Alpha = seen ? 1 : 0;
        hint->CatchesPointer = seen;
        taken |= seen;
    }
}

}  // namespace tolltown
