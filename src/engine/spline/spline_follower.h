#pragma once

#include "engine/spline/spline.h"

namespace tolltown {

/// Carries its object along a spline, facing the way it goes.
class SplineFollower : public Component {
public:
    Ref<Spline> Path;
    bool Follow = true;
    float Speed = 1;        ///< Units per second; negative goes backwards.
    Vec3 Offset;            ///< In the frame of the path.
    bool Reverses = false;  ///< Going backwards, it still faces the path's end.
    Event<> EndReached;

    double Percent() const;
    void SetPercent(double percent);  ///< Places the object at once, without events.

    /// Calls `action` whenever the follower drives over `percent`.
    void AddTrigger(double percent, Action action);

    void Update() override;

private:
    struct Trigger {
        double Percent;
        Action Call;
    };

    double _percent = 0;
    std::vector<Trigger> _triggers;
};

}  // namespace tolltown
