/*
 * Keeps routines and delayed calls as tasks and runs the due ones on each Advance. A resumed
 * routine runs until it awaits a Wait, which writes itself and the coroutine handle into the task
 * that `resumed` points to; a later Advance goes on from there. Ended tasks are only marked, and
 * Advance frees them after its run.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <memory>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace tolltown {
namespace {

// Sums of frame times miss a round number of seconds by a hair.
constexpr double Tolerance = 1e-5;

struct Task {
    Ref<Component> Owner;
    bool Detached = false;
    std::string Name;
    bool Ended = false;

    Wait Waiting;
    double DueAt = 0;
    double LookedAt = 0;  // When the wait's time last went on or stood still.
    std::int64_t SinceFrame = 0;

    Action Call;
    float Interval = 0;

    std::optional<Routine<>> Body;
    std::coroutine_handle<> Innermost;

    bool IsAlive() const { return !Ended && (Detached || Owner); }
    double Now() const { return Waiting.Unscaled ? Time::UnscaledNow() : Time::Now(); }
    double Overdue() const { return Now() - DueAt; }
    bool IsDue() const { return IsAlive() && Time::Frame() > SinceFrame && Overdue() >= -Tolerance; }

    bool Matches(const Component& owner, Scheduler::Kind kind, std::string_view name) const {
        return Owner == &owner && !Ended && Body.has_value() == (kind == Scheduler::Kind::Routine) &&
               (name.empty() || Name == name);
    }

    void BeginWait(Wait wait) {
        Waiting = std::move(wait);
        // The new wait must be in place before this line, as Now() picks the scaled or the
        // unscaled clock by it.
        DueAt = LookedAt = Now();
        DueAt += Waiting.Time;
        SinceFrame = Time::Frame();
    }

    /// Puts the due time off by as long as the wait has stood still since the last look, and tells whether it stands
    /// still now: then it is not due, however short it is.
    bool Hold() {
        if (!Waiting.StandsStill || !IsAlive()) return false;
        const double now = Now();
        const bool still = Waiting.StandsStill();
        // With a due time of 10, a last look at 8 and this one at 8.1, a wait that stands still
        // becomes due at 10.1.
        if (still) DueAt += now - LookedAt;
        LookedAt = now;
        return still;
    }
};

// Tasks are only marked as ended, and freed between runs, so that one may end itself.
std::vector<std::unique_ptr<Task>> tasks;
std::vector<Task*> due;
Task* resumed = nullptr;

Task& AddTask(Component* owner, std::string_view name) {
    return *tasks.emplace_back(new Task{.Owner = owner, .Detached = !owner, .Name = std::string(name)});
}

void Resume(Task& task) {
    // A routine may start another while it runs; putting the outer task back lets the outer
    // routine's next wait reach its own task.
    Task* const outer = std::exchange(resumed, &task);
    task.Innermost.resume();
    resumed = outer;
    if (!task.Body->await_ready()) return;
    // Marked first, because await_resume rethrows what the routine threw.
    task.Ended = true;
    task.Body->await_resume();
}

void RunTask(Task& task) {
    if (task.Body) {
        if (!task.Waiting.Condition || task.Waiting.Condition()) Resume(task);
        return;
    }
    task.Ended = task.Interval <= 0;
    // With an interval of 0.5, a call due at 2 and made at 2.1 is next due at 2.5. Made at 3.2 it
    // is next due at 3.2, so calls missed in a long frame are not made up one by one.
    task.DueAt = std::max(task.DueAt + task.Interval, task.Now());
    task.Call();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) {
    resumed->Innermost = routine;
    resumed->BeginWait(*this);
}

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    return {.Time = seconds};
}

Wait UnscaledSeconds(float seconds) {
    return {.Time = seconds, .Unscaled = true};
}

Wait Until(std::function<bool()> condition) {
    return {.Condition = std::move(condition)};
}

void StartDetached(Routine<> routine) {
    Scheduler::Start(nullptr, std::move(routine), {});
}

void Scheduler::Start(Component* owner, Routine<> routine, std::string_view name) {
    Task& task = AddTask(owner, name);
    // The no-op caller gives the outermost routine somewhere to return to when it finishes. The
    // Resume below runs it up to its first wait before Start returns.
    task.Innermost = task.Body.emplace(std::move(routine)).await_suspend(std::noop_coroutine());
    Log::Guarded(owner, [&] { Resume(task); });
}

void Scheduler::Call(Component& owner, Wait wait, float interval, Action action, std::string_view name) {
    Task& task = AddTask(&owner, name);
    task.BeginWait(std::move(wait));
    task.Interval = interval;
    task.Call = std::move(action);
}

void Scheduler::Cancel(const Component& owner, Kind kind, std::string_view name) {
    for (const auto& task : tasks) {
        if (task->Matches(owner, kind, name)) task->Ended = true;
    }
}

bool Scheduler::IsPending(const Component& owner, Kind kind, std::string_view name) {
    return std::ranges::any_of(tasks, [&](const auto& task) { return task->Matches(owner, kind, name); });
}

void Scheduler::Advance() {
    due.clear();
    for (const auto& task : tasks) {
        if (task->Hold() || !task->IsDue()) continue;
        // Sorted by falling lateness; tasks that are equally late keep the order in which they
        // were added.
        due.insert(std::ranges::upper_bound(due, task->Overdue(), std::greater{}, &Task::Overdue), task.get());
    }
    for (Task* task : due) {
        // Asked again here, since a task run earlier in this loop may have cancelled this one or
        // asked for a reload.
        if (task->IsAlive() && !Scene::IsReloadPending()) Log::Guarded(task->Owner, [&] { RunTask(*task); });
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsAlive(); });
}

void Scheduler::Clear() {
    tasks.clear();
}

}  // namespace tolltown
