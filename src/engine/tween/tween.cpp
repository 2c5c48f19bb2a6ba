/*
 * Runs tweens from one list that owns their states, while Tween handles refer to them weakly and
 * do nothing once a state is gone. Tweens::Advance adds the frame's time to each tween outside a
 * sequence and calls Seek, which turns time into a lap and an eased share. Show hands that share
 * to the motion and seeks the parts of a sequence, so parts run on their sequence's time. Kill
 * only marks a state; the sweep that ends Advance removes it.
 */
#include "engine/tween/tween.h"

#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"

namespace tolltown {
namespace {

// Sums of frame times miss a round number of seconds by a hair.
constexpr double Tolerance = 1e-5;

// Callbacks can launch tweens and so grow this list, so loops that run callbacks go by index up to
// the count they started with.
std::vector<std::shared_ptr<Tween::State>> running;

template <class Change>
Tween Changed(const std::weak_ptr<Tween::State>& handle, Change change) {
    // The lock also keeps the state alive while the change runs.
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

bool Concerns(const Tween::State& tween, const Referable* targetOrOwner) {
    return tween.IsAlive() && (tween.Target == targetOrOwner || (tween.HasOwner && tween.Owner == targetOrOwner));
}

// A component counts by the object that owns it; null or anything else lies nowhere.
bool LiesInside(const Referable* thing, const Object& root) {
    if (const auto* component = dynamic_cast<const Component*>(thing)) return component->Owner().IsInside(root);
    const auto* object = dynamic_cast<const Object*>(thing);
    return object && object->IsInside(root);
}

}  // namespace

std::shared_ptr<Tween::State> Tween::State::Launch(Lifetime target, float seconds,
                                                   std::function<Motion(State&)> begin) {
    // `begin` waits for the first Seek past the delay, so settings can still be chained onto the
    // new tween.
    auto tween = std::make_shared<State>();
    tween->Target = target;
    tween->Seconds = std::max(seconds, 0.0f);
    tween->Begin = std::move(begin);
    return running.emplace_back(std::move(tween));
}

void Tween::State::Show(float share) {
    if (Move) Move(share);
    // Goes by index and asks again each time, since a part's callback may kill this tween.
    for (std::size_t i = 0; i < Parts.size() && IsAlive(); ++i) {
        const double time = double{share} * Seconds - Parts[i].StartsAt;
        // At the end the parts get some slack, growing with the length, so that rounding cannot
        // leave the last one unfinished.
        if (time >= -Tolerance) Parts[i].Child->Seek(share >= 1 ? time + Tolerance * Seconds : time);
    }
}

// Begun stays set: a replay neither reads new start values nor calls Started again.
void Tween::State::Rewind() {
    Finished = false;
    LoopsDone = 0;
    for (Part& part : Parts) part.Child->Rewind();
}

void Tween::State::Seek(double time) {
    time -= Delay;
    if (Finished || !IsAlive() || time < -Tolerance) return;
    if (!std::exchange(Begun, true)) {
        if (Begin) Move = Begin(*this);
        if (Started) Started();
    }

    // With 2 seconds a lap, time 4.5 makes 2.25 laps: lap 2, progress 0.25. A tween of no length
    // has all its laps behind it at once.
    const double laps = Seconds > 0 ? (time + Tolerance) / Seconds : std::max(Loops, 1);
    const bool over = Loops != Forever && laps >= Loops;
    // When over, it stays in the last lap instead of entering the next, so a yoyo of 2 laps ends
    // back at its start.
    const int lap = over ? Loops - 1 : ToInt(laps);
    // On entering a new lap, a sequence first plays to its end, so that parts the frame skipped
    // still finish and call back, and then rewinds them.
    if (std::exchange(LoopsDone, lap) < lap && !Parts.empty()) {
        Show(1);
        for (Part& part : Parts) part.Child->Rewind();
    }

    const float progress = over || Seconds <= 0 ? 1 : Clamp01(static_cast<float>(time / Seconds - lap));
    const bool backwards = LoopKind == Loop::Yoyo && lap % 2 == 1;
    const float share = Evaluate(Easing, backwards ? 1 - progress : progress);
    // An incremental lap goes on where the last one stopped: lap 2 at share 0.25 shows 2.25.
    if (IsAlive()) Show(LoopKind == Loop::Incremental ? share + static_cast<float>(lap) : share);
    if (Updated && IsAlive()) Updated();
    if (!over || !IsAlive()) return;

    // Set before the callback, so that Complete called from there does not run it twice. A part of
    // a sequence is finished but not ended, since the next lap may rewind it.
    Finished = true;
    Ended = !InSequence;
    if (Completed) Completed();
}

Tween Tween::Eased(Ease ease) const {
    return Changed(_state, [&](State& tween) { tween.Easing = ease; });
}

Tween Tween::Delayed(float seconds) const {
    return Changed(_state, [&](State& tween) { tween.Delay = seconds; });
}

Tween Tween::Looped(int count, Loop kind) const {
    return Changed(_state, [&](State& tween) {
        // Negative means endless, and 0 counts as 1.
        tween.Loops = count < 0 ? Forever : std::max(count, 1);
        tween.LoopKind = kind;
    });
}

Tween Tween::Unscaled() const {
    return Changed(_state, [](State& tween) { tween.Unscaled = true; });
}

Tween Tween::OwnedBy(Lifetime owner) const {
    return Changed(_state, [&](State& tween) {
        tween.Owner = owner;
        tween.HasOwner = true;
    });
}

Tween Tween::OnStart(Action action) const {
    return Changed(_state, [&](State& tween) { tween.Started = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return Changed(_state, [&](State& tween) { tween.Updated = std::move(action); });
}

Tween Tween::OnWaypoint(std::function<void(int)> action) const {
    return Changed(_state, [&](State& tween) { tween.WaypointReached = std::move(action); });
}

Tween Tween::Then(Action action) const {
    return Changed(_state, [&](State& tween) { tween.Completed = std::move(action); });
}

// Zero holds the tween where it is. Advance passes over parts of a sequence before it reads this.
void Tween::SetTimeScale(float scale) const {
    Changed(_state, [&](State& tween) { tween.TimeScale = scale; });
}

bool Tween::IsPlaying() const {
    const auto tween = _state.lock();
    return tween && tween->IsAlive() && !tween->Finished;
}

void Tween::Kill() const {
    Changed(_state, [](State& tween) { tween.Ended = true; });
}

void Tween::Complete() const {
    Changed(_state, [](State& tween) {
        // An endless tween ends with the lap it is in.
        if (tween.Loops == Forever) tween.Loops = tween.LoopsDone + 1;
        tween.Seek(tween.TotalSeconds() + 1);
    });
}

// Starts with no length and grows with its parts. Add them before the next Advance, which would
// finish an empty sequence.
Sequence::Sequence(Lifetime owner) : Tween(State::Launch(owner, 0, nullptr)) {
    Eased(Ease::Linear);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    const auto sequence = _state.lock();
    // The member pointer reaches the protected state of a plain Tween, which `tween._state` could
    // not.
    const auto child = (tween.*&Sequence::_state).lock();
    if (!sequence || !child) return *this;
    child->InSequence = true;
    child->Loops = std::max(child->Loops, 1);
    sequence->Parts.push_back({time, child});
    // The length is the furthest end, not the sum: a part of 2 seconds at 1 makes 2.5 seconds into
    // 3.
    sequence->Seconds = std::max(sequence->Seconds, time + child->TotalSeconds());
    return *this;
}

// Append 1 second, Append 2, Join 0.5: the starts are 0, 1 and 1, the length 3.
Sequence& Sequence::Append(const Tween& tween) {
    Changed(_state, [](State& sequence) { sequence.LastAppendedAt = sequence.Seconds; });
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    Changed(_state, [&](State& sequence) { Insert(sequence.LastAppendedAt, tween); });
    return *this;
}

Sequence& Sequence::Pause(float seconds) {
    Changed(_state, [&](State& sequence) {
        // A Join after a pause starts together with the pause, an Append after it.
        sequence.LastAppendedAt = sequence.Seconds;
        sequence.Seconds += seconds;
    });
    return *this;
}

Sequence& Sequence::Call(Action action) {
    Changed(_state, [&](State& sequence) { Append(Tweens::Delay(sequence.Target, 0, std::move(action))); });
    return *this;
}

void Tweens::Kill(Lifetime targetOrOwner) {
    for (const auto& tween : running) {
        if (Concerns(*tween, targetOrOwner)) tween->Ended = true;
    }
}

void Tweens::Complete(Lifetime targetOrOwner) {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (Concerns(*running[i], targetOrOwner)) Tween(running[i]).Complete();
    }
}

bool Tweens::IsTweening(Lifetime targetOrOwner) {
    return std::ranges::any_of(running,
                               [&](auto& tween) { return !tween->Finished && Concerns(*tween, targetOrOwner); });
}

void Tweens::KillInside(const Object& root) {
    for (const auto& tween : running) {
        if (LiesInside(tween->Target, root) || LiesInside(tween->Owner, root)) tween->Ended = true;
    }
}

void Tweens::Advance() {
    // One that a tween's callback starts waits for the next frame, or a chain of short ones would never return.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Stays valid when the list grows, as only the pointers move.
        Tween::State& tween = *running[i];
        if (tween.InSequence || !tween.IsAlive()) continue;
        const float step = (tween.Unscaled ? Time::UnscaledDelta() : Time::Delta()) * tween.TimeScale;
        if (step <= 0) continue;
        tween.Elapsed += step;
        Log::Guarded(tween.Target, [&] { tween.Seek(tween.Elapsed); });
    }
    // A part of a sequence is listed so that it can be killed, for as long as its sequence holds it too.
    for (const auto& tween : running) {
        // Must come before the erasing: it lets go of the parts, whose use count can then fall to
        // 1.
        if (!tween->IsAlive()) tween->Parts.clear();
    }
    std::erase_if(running,
                  [](auto& tween) { return !tween->IsAlive() || (tween->InSequence && tween.use_count() == 1); });
}

bool Tweens::AnyRunning() {
    return std::ranges::any_of(running, [](const auto& tween) { return tween->IsAlive(); });
}

void Tweens::Clear() {
    running.clear();
}

}  // namespace tolltown
