// Routines: coroutines that wait in game time.
//
//     Routine<> Door::OpenSlowly() {
//         co_await Seconds(0.25f);
//         co_await Until([this] { return _unlocked; });
//         int answer = co_await Ask();  // Another routine.
//     }
//
//     StartRoutine(OpenSlowly());
//
// Take parameters by value, and do not write a routine as a lambda with captures: both would dangle after the first
// wait. With GCC 12, give a lambda or aggregate that owns memory a name before passing it in a co_await.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tolltown {

/// What a routine is waiting for. Every wait lasts at least until the next frame.
struct Wait {
    float Time = 0;
    bool Unscaled = false;
    std::function<bool()> Condition;
    /// While this holds, the wait's time stands still: such as while a window waits its turn to be seen.
    std::function<bool()> StandsStill;

    bool await_ready() const { return Condition && Condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
Wait Until(std::function<bool()> condition);  ///< Does not wait at all when the condition already holds.

namespace detail {

template <class T>
struct RoutineResult {
    std::optional<T> Value;
    void return_value(T value) { Value = std::move(value); }
    T Take() { return std::move(*Value); }
};

template <>
struct RoutineResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A routine that has not run yet. Start it with Component::StartRoutine, or await it from another routine.
template <class T = void>
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::RoutineResult<T> {
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Exception;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().Caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { Exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _handle.promise().Caller = caller;
        return _handle;
    }
    T await_resume() {
        if (_handle.promise().Exception) std::rethrow_exception(_handle.promise().Exception);
        return _handle.promise().Take();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Starts a routine that belongs to no object. It survives scene reloads and ends with the app.
void StartDetached(Routine<> routine);

}  // namespace tolltown
