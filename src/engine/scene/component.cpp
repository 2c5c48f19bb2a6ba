/*
 * Keeps a component's callbacks in step with its own switch and its object's activity, and hands
 * routines and delayed calls to the Scheduler under the component's name. Refresh compares what
 * should be with `_running`, so it can be called at any time and does nothing when they agree.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace tolltown {

std::string Component::Describe() const {
    return _owner->Path();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Scene::DestroyLater(*this);
}

// OnCreate waits until the object is first active, even if the component itself is disabled. The
// flag is set before the callback, so a Refresh from inside it cannot run it twice.
void Component::Create() {
    if (_created || _destroyed || !_owner->IsActiveInScene()) return;
    _created = true;
    Log::Guarded(this, [this] { OnCreate(); });
}

void Component::Refresh() {
    Create();
    const bool shouldRun = _enabled && !_destroyed && _owner->IsActiveInScene();
    if (shouldRun == _running) return;
    // Set before the callback, so that SetEnabled(false) inside OnEnable sees a running component
    // and fires OnDisable.
    _running = shouldRun;
    if (shouldRun) Scene::Enlist(*this);
    Log::Guarded(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::StartRoutine(Routine<> routine, std::string_view name) {
    // On a hidden object the routine is dropped, not kept for later. The calls below have no such
    // check.
    if (_owner->IsActiveInScene()) Scheduler::Start(this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
    Scheduler::Cancel(*this, Scheduler::Kind::Routine, name);
}

void Component::After(float seconds, Action action, std::string_view name) {
    // The 0 is the interval, which only Every fills in.
    Scheduler::Call(*this, Seconds(seconds), 0, std::move(action), name);
}

void Component::AfterUnscaled(float seconds, Action action, std::string_view name) {
    Scheduler::Call(*this, UnscaledSeconds(seconds), 0, std::move(action), name);
}

void Component::After(Wait wait, Action action, std::string_view name) {
    Scheduler::Call(*this, std::move(wait), 0, std::move(action), name);
}

void Component::Every(float firstAfter, float interval, Action action, std::string_view name) {
    Scheduler::Call(*this, Seconds(firstAfter), interval, std::move(action), name);
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::Cancel(*this, Scheduler::Kind::Call, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::IsPending(*this, Scheduler::Kind::Call, name);
}

}  // namespace tolltown
