#include "engine/ui/hint.h"

#include "engine/platform/input.h"

namespace tolltown {

void Hint::OnCreate() {
    if (!Owner().Get<CanvasGroup>()) Owner().Add<CanvasGroup>();
}

void Hint::OnEnable() {
    Listed::OnEnable();
    _shownOrder = ++_shown;
}

bool Hint::IsPart() const {
    const Object* parent = Owner().Parent();
    return parent && parent->GetInParents<Hint>();
}

bool Hint::IsCandidate() const {
    return !IsPart() && !(RestsUnderFinger && Input::PointerHeld());
}

void Hint::LateUpdate() {
    const Hint* chosen = nullptr;
    for (const Hint* hint : Running()) {
        if (!hint->IsCandidate()) continue;
        if (!chosen || std::pair(hint->Rank, hint->_shownOrder) > std::pair(chosen->Rank, chosen->_shownOrder)) {
            chosen = hint;
        }
    }
    const bool seen = this == chosen || IsPart();
    if (auto* group = Owner().Get<CanvasGroup>()) {
        group->Alpha = seen ? 1 : 0;
        group->CatchesPointer = seen;
    }
}

}  // namespace tolltown
