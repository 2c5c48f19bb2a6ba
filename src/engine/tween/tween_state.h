// The inside of a tween, shared by the code that runs tweens and the code that makes them.
#pragma once

#include "engine/tween/tween.h"

namespace tolltown {

struct Tween::State {
    /// Puts the target where it belongs at an eased share of one loop. Incremental loops go beyond 1.
    using Motion = std::function<void(float share)>;

    struct Part {
        float StartsAt;
        std::shared_ptr<State> Child;
    };

    /// Starts a tween. `begin` runs when the delay is over, reads the start values and returns the motion.
    static std::shared_ptr<State> Launch(Lifetime target, float seconds, std::function<Motion(State&)> begin);

    bool IsAlive() const { return !Ended && Target && (!HasOwner || Owner); }
    float TotalSeconds() const { return Delay + Seconds * static_cast<float>(Loops); }

    /// Brings the tween to `time` since its launch, firing the callbacks on the way.
    void Seek(double time);
    void Rewind();

    Lifetime Target;
    Lifetime Owner;
    bool HasOwner = false;

    float Seconds = 0;
    float Delay = 0;
    int Loops = 1;
    Loop LoopKind = Loop::Restart;
    Ease Easing = Ease::OutQuad;
    float TimeScale = 1;
    bool Unscaled = false;

    std::function<Motion(State&)> Begin;
    Motion Move;
    Action Started;
    Action Updated;
    Action Completed;
    std::function<void(int)> WaypointReached;

    std::vector<Part> Parts;  ///< Of a sequence.
    float LastAppendedAt = 0;
    bool InSequence = false;

    double Elapsed = 0;
    int LoopsDone = 0;
    bool Begun = false;
    bool Finished = false;  ///< Has reached its end; the next loop of its sequence may rewind it.
    bool Ended = false;

private:
    void Show(float share);
};

}  // namespace tolltown
