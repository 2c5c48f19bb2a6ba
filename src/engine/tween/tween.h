// Tweens: values that change over time.
//
//     Tweens::Scale(panel, 1, 0.3f).Eased(Ease::OutBack).Then([this] { Open(); });
//
// A tween eases out (quadratic) unless told otherwise, advances in the frame in which it starts, reads its start value
// when its delay is over, lands exactly on its end value, runs on hidden targets and dies with its target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace tolltown {

/// A component with one main colour: a graphic, a mesh, a group's opacity.
class Tintable {
public:
    virtual Color Tint() const = 0;
    virtual void SetTint(Color color) = 0;

protected:
    ~Tintable() = default;
};

enum class Loop { Restart, Yoyo, Incremental };

/// A handle to a running tween. It may be kept or dropped; once the tween has ended every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Looped(int count, Loop kind = Loop::Restart) const;
    Tween Unscaled() const;

    /// The tween also dies with `owner`, and Tweens::Kill(owner) ends it. Needed when a callback captures something
    /// that the target may outlive.
    Tween OwnedBy(Lifetime owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnWaypoint(std::function<void(int)> action) const;  ///< Paths only; 0 is where the object started.
    Tween Then(Action action) const;                          ///< At the end, unless it was killed.

    void SetTimeScale(float scale) const;
    bool IsPlaying() const;
    void Kill() const;
    void Complete() const;  ///< Jumps to the end and runs Then().

protected:
    std::weak_ptr<State> _state;
};

/// Tweens on one timeline. Set a tween up before handing it over; from then on the sequence drives it.
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime owner);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);  ///< Starts together with the tween appended last.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& Pause(float seconds);
    Sequence& Call(Action action);
};

struct PathOptions {
    float Seconds = 1;
    float Speed = 0;      ///< Units per second; when set it decides the duration.
    bool Smooth = false;  ///< A Catmull-Rom curve through the points instead of straight legs.
    bool FaceForward = false;
    bool Local = false;
};

namespace Tweens {

Tween Value(Lifetime target, float from, float to, float seconds, std::function<void(float)> apply);

/// Calls `action` later, unless the owner's tweens are killed first.
Tween Delay(Lifetime owner, float seconds, Action action);

Tween Move(Ref<Object> target, Vec3 to, float seconds);
Tween LocalMove(Ref<Object> target, Vec3 to, float seconds);

/// Moves along one axis (0 to 2) and leaves the others to whoever else moves the object.
Tween MoveAxis(Ref<Object> target, int axis, float to, float seconds);
Tween LocalMoveAxis(Ref<Object> target, int axis, float to, float seconds);

Tween Rotate(Ref<Object> target, Quat to, float seconds);  ///< The shortest way.
Tween LocalRotate(Ref<Object> target, Quat to, float seconds);
Tween Spin(Ref<Object> target, Vec3 degrees, float seconds);  ///< By local angles, which may exceed a full turn.
Tween Scale(Ref<Object> target, Vec3 to, float seconds);
Tween Scale(Ref<Object> target, float to, float seconds);

/// `target` must be Tintable.
Tween Tint(Ref<Component> target, Color to, float seconds);
Tween Fade(Ref<Component> target, float alpha, float seconds);

Tween Jump(Ref<Object> target, Vec3 to, float height, int jumps, float seconds);

/// Swings out by `punch` and settles where it began. `vibrato` is swings per second; `elasticity`, from 0 to 1, is
/// how far it swings to the other side.
Tween PunchPosition(Ref<Object> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Object> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Object> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<Object> target, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<Object> target, Vec3 strength, float seconds, int vibrato = 10);

/// From where the object is through `points`. When it already stands on the first point, that is waypoint 0.
Tween Path(Ref<Object> target, std::vector<Vec3> points, PathOptions options);

/// Ends the tweens that move, or are owned by, `targetOrOwner`.
void Kill(Lifetime targetOrOwner);
void Complete(Lifetime targetOrOwner);
bool IsTweening(Lifetime targetOrOwner);

/// Ends the tweens of every object and component from `root` down.
void KillInside(const Object& root);

/// For the frame loop.
void Advance();
bool AnyRunning();  ///< Something is moving, so a window that draws on demand draws.
void Clear();

}  // namespace Tweens
}  // namespace tolltown
