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

bool Modal::Withholds(const Object& object) {
    const Modal* window = Around(object);
    return window && window->_waiting;
}

Wait Modal::OnTheScreen(Ref<Object> window, float seconds) {
    return {.Time = seconds, .Unscaled = true, .StandsStill = [window] { return window && Withholds(*window); }};
}

bool Modal::IsFresh() const {
    return _byItself && !_waiting && SecondsOnTheScreen() < FreshSeconds;
}

double Modal::SecondsOnTheScreen() const {
    return _waiting ? 0 : Time::UnscaledNow() - _cameAt;
}

double Modal::SecondsWaiting() const {
    return _waiting ? Time::UnscaledNow() - _openedAt : 0;
}

void Modal::OnEnable() {
    Listed::OnEnable();
    _byItself = !_playerActing && !Input::AnyKeyDown();
    _openedAt = _cameAt = Time::UnscaledNow();
    _openedFrame = Time::Frame();
    _waiting = _byItself;
    if (!_byItself || MayCome()) Come();
}

void Modal::OnDisable() {
    Listed::OnDisable();
    if (!_waiting && Queues) {
        _closedAt = Time::UnscaledNow();
        if (!_playerActing) _handedOverFrame = Time::Frame();
    }
    _waiting = false;
}

void Modal::Come() {
    _waiting = false;
    _cameAt = Time::UnscaledNow();
}

const Modal* Modal::Around(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* modal = at->Get<Modal>(); modal && modal->IsRunning()) return modal;
    }
    return nullptr;
}

bool Modal::LiesOver(const Object& object, const Modal& window) {
    if (Encloses(window.Owner(), &object)) return false;
    const Modal* own = Around(object);
    return DrawingRank(own ? own->Owner() : object) > DrawingRank(window.Owner());
}

bool Modal::MayCome() const {
    const Object* around = Owner().Parent();
    if (around && Withholds(*around)) return false;  // It comes with the window that holds it.
    if (IsBehindAnother() || IsHeldBack() || (StillOffered && !StillOffered())) return false;
    const double now = Time::UnscaledNow();
    if (PlayerRests() && now - _closedAt >= RestSeconds) return true;
    // The next of a chain, or one that has waited long enough for a player who never rests: no finger touches it.
    const bool touched = Input::PointerHeld() || Input::PointerUp();
    return !touched && (_openedFrame == _handedOverFrame || now - _openedAt >= MostWaitSeconds);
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
    // A second look lets in those that come with a window that has just come around them.
    for (int look = 0; look < 2; ++look) {
        for (Modal* modal : waiting) {
            if (modal->IsRunning() && modal->_waiting && modal->MayCome()) modal->Come();
        }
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
