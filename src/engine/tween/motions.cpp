// The kinds of tween.

#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween_state.h"

namespace tolltown::Tweens {
namespace {

using Motion = Tween::State::Motion;

// Shares outside 0 to 1 arrive here too, from eases that overshoot and from incremental loops.
template <class T>
T Blend(const T& from, const T& to, float share) {
    // Lands on `to` itself, free of the rounding that blending or normalizing could leave.
    if (share == 1) return to;
    if constexpr (std::is_same_v<T, Quat>) {
        // slerp takes the shorter way round: a turn of 270 degrees becomes one of 90 the other
        // way.
        return glm::normalize(glm::slerp(from, to, share));
    } else {
        return Lerp(from, to, share);
    }
}

/// A tween from whatever `get` gives when it begins, to `to`.
template <class Target, class T, class Get, class Set>
Tween Toward(Ref<Target> target, T to, float seconds, Get get, Set set) {
    // The start value is read on the first Seek past the delay, so a tween later in a sequence
    // sets out from where the earlier ones left the target. Later laps reuse it.
    return Tween(Tween::State::Launch(target, seconds, [=](Tween::State&) -> Motion {
        const T from = std::invoke(get, *target);
        return [=](float share) { std::invoke(set, *target, Blend(from, to, share)); };
    }));
}

Tween AlongAxis(Ref<Object> target, int axis, float to, float seconds, Vec3 (Object::*get)() const,
                Object& (Object::*set)(Vec3)) {
    // Reads the whole vector afresh at each step and replaces one component, so tweens of the
    // other axes can run on the same object at once.
    const auto setAxis = [=](Object& object, float value) {
        Vec3 position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
    };
    return Toward(
        target, to, seconds, [=](Object& object) { return (object.*get)()[axis]; }, setAxis);
}

void SetScale(Object& object, Vec3 scale) {
    object.SetLocalScale(scale);
}

// Throws std::bad_cast for a component that is not Tintable. Tint and Fade get here only once
// their tween begins, not when they are called.
Tintable& AsTintable(Component& component) {
    return dynamic_cast<Tintable&>(component);
}

enum class Channel { Position, Rotation, Scale };

/// Passes through `offsets` from where the target is, at an even pace, and ends where it began.
Tween Wobble(Ref<Object> target, Channel channel, std::vector<Vec3> offsets, float seconds) {
    // A zero at each end makes the wobble leave from and return to the start, and guarantees the
    // two points that the leg lookup below needs.
    offsets.insert(offsets.begin(), Vec3{});
    offsets.emplace_back();
    const auto begin = [=](Tween::State&) -> Motion {
        return [=, position = target->LocalPosition(), rotation = target->LocalRotation(),
                scale = target->LocalScale()](float share) {
            // With 5 points, share 0.6 gives place 2.4: leg 2, with 0.4 of the way from offsets[2]
            // to offsets[3] gone.
            const float place = Clamp01(share) * static_cast<float>(offsets.size() - 1);
            // At share 1 the place is the last point, which has no successor. The cap keeps the
            // last leg, with a remainder of 1, so the final offset is exactly zero.
            const auto leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const Vec3 offset = Blend(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, place - float(leg)));
            if (channel == Channel::Position) target->SetLocalPosition(position + offset);
            if (channel == Channel::Rotation) target->SetLocalRotation(rotation * Euler(offset));
            if (channel == Channel::Scale) target->SetLocalScale(scale + offset);
        };
    };
    // The whole runs linearly because each leg already has its own ease, fast at first and slowing
    // towards its offset.
    return Tween(Tween::State::Launch(target, seconds, begin)).Eased(Ease::Linear);
}

/// The strengths of a wobble's swings, falling from 1.
std::vector<float> Swings(float seconds, int vibrato) {
    // The one taken off leaves time for the way back: 0.5 seconds at vibrato 10 give 4 swings of
    // strength 1, 0.75, 0.5 and 0.25, and 5 legs of 0.1 seconds. Short tweens still get one swing.
    const int count = std::max(ToInt(seconds * static_cast<float>(vibrato)) - 1, 1);
    std::vector<float> strengths;
    for (int i = 0; i < count; ++i) strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(count));
    return strengths;
}

Tween Punch(Ref<Object> target, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    // Swings alternate: the even ones go along `punch`, the odd ones against it, scaled by
    // `elasticity`. With 4 swings and 0.5 the factors are 1, -0.375, 0.5 and -0.125.
    for (float swing : Swings(seconds, vibrato))
        offsets.push_back(punch * swing * (offsets.size() % 2 ? -elasticity : 1));
    return Wobble(target, channel, std::move(offsets), seconds);
}

Tween Shake(Ref<Object> target, Channel channel, Vec3 strength, float seconds, int vibrato) {
    // The directions are drawn at the call, not when the tween begins, so each lap of a looped
    // shake repeats the same path.
    RandomStream directions(Time::Frame());
    std::vector<Vec3> offsets;
    // Only the direction is random, the length being normalized away. A zero in `strength` keeps
    // that axis still.
    for (float swing : Swings(seconds, vibrato))
        offsets.push_back(Normalized(directions.InsideSphere()) * strength * swing);
    return Wobble(target, channel, std::move(offsets), seconds);
}

}  // namespace

Tween Value(Lifetime target, float from, float to, float seconds, std::function<void(float)> apply) {
    const auto tween = Tween::State::Launch(target, seconds, nullptr);
    // Both ends are known, so Move is set directly and there is no Begin to replace it.
    tween->Move = [=, apply = std::move(apply)](float share) { apply(Blend(from, to, share)); };
    return Tween(tween);
}

// A tween without a motion. The action takes the one slot that Then fills, so calling Then on the
// result replaces it; killing the tween drops it.
Tween Delay(Lifetime owner, float seconds, Action action) {
    return Tween(Tween::State::Launch(owner, seconds, nullptr)).Then(std::move(action));
}

Tween Move(Ref<Object> target, Vec3 to, float seconds) {
    return Toward(target, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween LocalMove(Ref<Object> target, Vec3 to, float seconds) {
    return Toward(target, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween MoveAxis(Ref<Object> target, int axis, float to, float seconds) {
    return AlongAxis(target, axis, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween LocalMoveAxis(Ref<Object> target, int axis, float to, float seconds) {
    return AlongAxis(target, axis, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Rotate(Ref<Object> target, Quat to, float seconds) {
    return Toward(target, to, seconds, &Object::Rotation, &Object::SetRotation);
}

Tween LocalRotate(Ref<Object> target, Quat to, float seconds) {
    return Toward(target, to, seconds, &Object::LocalRotation, &Object::SetLocalRotation);
}

Tween Spin(Ref<Object> target, Vec3 degrees, float seconds) {
    // The angles are scaled before they become a rotation, so full turns survive: 720 degrees at
    // share 0.25 is a half turn. Blending two rotations would lose them, as 720 degrees ends where
    // it began.
    return Tween(Tween::State::Launch(target, seconds, [=](Tween::State&) -> Motion {
        return [=, from = target->LocalRotation()](float share) {
            target->SetLocalRotation(from * Euler(degrees * share));
        };
    }));
}

Tween Scale(Ref<Object> target, Vec3 to, float seconds) {
    return Toward(target, to, seconds, &Object::LocalScale, SetScale);
}

Tween Scale(Ref<Object> target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Tint(Ref<Component> target, Color to, float seconds) {
    const auto get = [](Component& component) { return AsTintable(component).Tint(); };
    const auto set = [](Component& component, Color color) { AsTintable(component).SetTint(color); };
    return Toward(target, to, seconds, get, set);
}

// Each step takes the current tint and changes its alpha alone, so a colour set elsewhere during
// the fade is kept.
Tween Fade(Ref<Component> target, float alpha, float seconds) {
    const auto get = [](Component& component) { return AsTintable(component).Tint().A; };
    const auto set = [](Component& component, float value) {
        Tintable& tinted = AsTintable(component);
        tinted.SetTint(tinted.Tint().WithAlpha(value));
    };
    return Toward(target, alpha, seconds, get, set);
}

Tween Jump(Ref<Object> target, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=](Tween::State&) -> Motion {
        return [=, from = target->Position()](float share) {
            // Each jump runs from 0 to 1. With 2 jumps, share 0.25 is the top of the first and
            // share 0.5 the landing between them. Fewer than 1 counts as 1.
            const float hop = glm::fract(share * static_cast<float>(std::max(jumps, 1)));
            // The parabola is 0 at both ends of a hop and `height` at its middle; it is added to
            // the straight way to `to`.
            target->SetPosition(Blend(from, to, share) + AxisY * (4 * height * hop * (1 - hop)));
        };
    };
    return Tween(Tween::State::Launch(target, seconds, begin)).Eased(Ease::Linear);
}

Tween PunchPosition(Ref<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, Channel::Position, punch, seconds, vibrato, elasticity);
}

// `punch` holds Euler angles, applied on top of the local rotation that the target has when the
// tween begins.
Tween PunchRotation(Ref<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, Channel::Rotation, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, Channel::Scale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Ref<Object> target, Vec3 strength, float seconds, int vibrato) {
    return Shake(target, Channel::Position, strength, seconds, vibrato);
}

Tween ShakeRotation(Ref<Object> target, Vec3 strength, float seconds, int vibrato) {
    return Shake(target, Channel::Rotation, strength, seconds, vibrato);
}

Tween Path(Ref<Object> target, std::vector<Vec3> points, PathOptions options) {
    constexpr float SamePlace = 1e-4f;
    // Read at the call, unlike the start of Move: a path placed late in a sequence still sets out
    // from where the target stood when the path was made.
    const Vec3 here = options.Local ? target->LocalPosition() : target->Position();
    // Where the current place is put in front, it becomes waypoint 0 and the caller's points count
    // from 1.
    if (points.empty() || glm::distance(points.front(), here) > SamePlace) points.insert(points.begin(), here);
    const Curve curve(options.Smooth ? SplineKind::CatmullRom : SplineKind::Linear, points);
    // A positive Speed overrides Seconds: a curve of length 12 at speed 3 takes 4 seconds.
    const float seconds = options.Speed > 0 ? curve.Length() / options.Speed : options.Seconds;

    return Tween(Tween::State::Launch(target, seconds, [=](Tween::State& tween) -> Motion {
        // The motion is stored in this same state, so the reference lives as long as the motion
        // does. `next` lasts between calls, which is why each waypoint is reported once.
        return [=, &tween, next = 0](float share) mutable {
            // The share is one of distance, turned into the curve's own percent, so that unevenly
            // spaced points do not change the pace. The end is set outright, lest rounding miss
            // the last waypoint.
            const double percent = share >= 1 ? 1 : curve.PercentAt(share * curve.Length());
            const SplineSample place = curve.Evaluate(percent);
            options.Local ? target->SetLocalPosition(place.Position) : target->SetPosition(place.Position);
            if (options.FaceForward) {
                options.Local ? target->SetLocalRotation(place.Rotation()) : target->SetRotation(place.Rotation());
            }
            // One long frame can pass several points, and each is reported in order. A callback
            // may kill the tween, which silences the rest.
            for (; next < std::ssize(curve.Points()) && curve.PercentOfPoint(next) <= percent; ++next) {
                if (tween.WaypointReached && tween.IsAlive()) tween.WaypointReached(next);
            }
        };
    }));
}

}  // namespace tolltown::Tweens
