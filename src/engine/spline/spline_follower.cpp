/*
 * Turns speed and frame time into a new percent of the curve, places the object there, then calls
 * the triggers it passed and, on arrival at an end, the end event.
 */
#include "engine/spline/spline_follower.h"

#include "engine/scene/time.h"

namespace tolltown {

double SplineFollower::Percent() const {
    return _percent;
}

void SplineFollower::SetPercent(double percent) {
    _percent = std::clamp(percent, 0.0, 1.0);
    if (!Path) return;
    const SplineSample place = Path->Evaluate(_percent);
    Owner().SetPosition(place.Position + place.Rotation() * Offset);
    Owner().SetRotation(LookRotation(Speed < 0 && !Reverses ? -place.Forward : place.Forward));
}

void SplineFollower::AddTrigger(double percent, Action action) {
    _triggers.push_back({percent, std::move(action)});
}

void SplineFollower::Update() {
    if (!Follow || !Path || Path->Length() <= 0 || Speed * Time::Delta() == 0) return;
    const Curve& curve = Path->LocalCurve();
    const double from = _percent;
    // Speed is measured against Path->Length(), so the step is scaled to the local curve: with
    // lengths 20 and 10, a step of 2 becomes 1.
    const double to = curve.PercentAt(curve.DistanceAt(from) + Speed * Time::Delta() * curve.Length() / Path->Length());
    SetPercent(to);

    for (std::size_t i = 0; i < _triggers.size(); ++i) {
        const double at = _triggers[i].Percent;
        // The action is copied before the call, since it may add a trigger and make the vector
        // move its items.
        if (at != from && at >= std::min(from, to) && at <= std::max(from, to)) Action(_triggers[i].Call)();
    }
    const double end = Speed > 0 ? 1 : 0;
    if (to != end || from == end) return;
    if (curve.IsClosed()) _percent = 1 - end;
    EndReached.Fire();
}

}  // namespace tolltown
