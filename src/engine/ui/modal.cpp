#include "engine/ui/modal.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace tolltown {
namespace {

bool Encloses(const Object& outer, const Object* inner) {
    for (; inner; inner = inner->Parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

/// Orders windows as they are drawn: a later one lies over an earlier one.
std::pair<int, std::vector<int>> DrawingRank(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    std::vector<int> indexes;
    for (const Object* at = &object; at->Parent(); at = at->Parent()) indexes.push_back(at->SiblingIndex());
    std::ranges::reverse(indexes);
    return {canvas ? canvas->Order : 0, std::move(indexes)};
}

}  // namespace

bool Modal::PlayerRests() {
    return Time::UnscaledNow() - _fingerAt >= RestSeconds;
}

bool Modal::AnyOnTheScreen() {
    return std::ranges::any_of(Running(), [](const Modal* modal) { return modal->Queues && !modal->_waiting; });
}

bool Modal::IsFresh() const {
    return _byItself && !_waiting && Time::UnscaledNow() - _cameAt < FreshSeconds;
}

void Modal::OnEnable() {
    Listed::OnEnable();
    _byItself = !_playerActing && !Input::AnyKeyDown();
    _waiting = _byItself && !MayCome();
    _cameAt = Time::UnscaledNow();
}

void Modal::OnDisable() {
    Listed::OnDisable();
    if (!_waiting && Queues) _closedAt = Time::UnscaledNow();
    _waiting = false;
}

const Modal* Modal::Around(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* modal = at->Get<Modal>(); modal && modal->IsRunning()) return modal;
    }
    return nullptr;
}

bool Modal::MayCome() const {
    return PlayerRests() && Time::UnscaledNow() - _closedAt >= RestSeconds && !IsBehindAnother() && !IsHeldBack();
}

bool Modal::IsHeldBack() const {
    return Queues && HeldBackBy && HeldBackBy->IsActiveInScene();
}

bool Modal::IsBehindAnother() const {
    if (!Queues) return false;
    return std::ranges::any_of(Running(), [this](const Modal* other) {
        if (other == this || Encloses(Owner(), &other->Owner()) || Encloses(other->Owner(), &Owner())) return false;
        return !other->_waiting;  // One on the screen keeps the rest waiting.
    });
}

void Modal::Arbitrate() {
    double now = Time::UnscaledNow();
    if (Input::PointerHeld() || Input::PointerUp()) _fingerAt = now;
    std::vector<Modal*> waiting;
    for (Modal* modal : Running()) {
        if (modal->_waiting) waiting.push_back(modal);
    }
    // Of those that wait together, the one that would lie on top comes first.
    std::ranges::sort(waiting, std::greater{}, [](const Modal* modal) { return DrawingRank(modal->Owner()); });
    for (Modal* modal : waiting) {
        if (!modal->MayCome()) continue;
        modal->_waiting = false;
        modal->_cameAt = now;
    }
}

bool WaitsWith::Waiting() const {
    bool waits = false;
    for (const Ref<Modal>& window : Windows) {
        if (!window || !window->IsRunning()) continue;
        if (!window->Waiting()) return false;
        waits = true;
    }
    return waits;
}

}  // namespace tolltown
