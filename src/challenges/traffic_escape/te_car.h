// The cars of a traffic-escape level, and the taps that send them off.
#pragma once

#include <span>

#include "challenges/levels/board.h"
#include "engine/render/particles.h"
#include "engine/spline/spline_follower.h"

namespace tolltown {

/// The mode's blocking rule, for the game and for the level tools: a small box is swept along each leg of a road.
struct TE_RoadChecker {
    /// Whether `box` meets a car within `distance`. One that it starts in does not count.
    using Sweeper = std::function<bool(const OrientedBox& box, Vec3 direction, float distance)>;

    static bool IsRoadFree(std::span<const Vec3> points, const Sweeper& meetsCar);
};

/// A car that waits at the start of its road. Sent off, it either leaves the board, or bumps into another car and
/// slides back to where it stood.
class TE_CarController : public Component {
public:
    Ref<SplineFollower> Follower;  ///< On its parent, below its road.
    std::vector<Vec3> RoadPoints;  ///< In the road's space.
    Ref<Object> Body;              ///< What rocks when it is struck.
    Ref<Object> Arrow;
    Ref<Object> HintParticle;
    Ref<ParticleSystem> CrashParticle;
    int MyMoveIndex = 0;  ///< The moves that were left after its tap.

    bool IsStanding() const { return _motion == Motion::Standing; }
    /// Which way its road turns off: to the right above 0, to the left below, 0 when it goes straight on.
    float Turn() const;
    bool CanIFinishDetect() const;

    /// Spends a move. Input stays locked unless the road is free and moves remain.
    void Drive();
    /// Shakes its head at a tap that it may not take now: while the input is locked, or while the hand points at
    /// another car.
    void Refuse();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    enum class Motion { Standing, Escaping, Blocked, Returning };

    void SetFollow(float speed);
    void PlayHitAnimation(CrashSide side);
    void OnRoadComplete();
    void OnBackComplete();

    Motion _motion = Motion::Standing;
    double _crashTime = 0;
};

enum class HitState { NormalSelect, HammerSelect };

/// Hands a tap on a car to that car, or to the hammer.
class TE_CarInputManager : public Manager<TE_CarInputManager> {
public:
    Ref<Camera> Cam;
    bool RayIgnore = false;  ///< The input lock, for cars and jokers alike.
    HitState Mode = HitState::NormalSelect;

    void Update() override;

private:
    void CarIsSelected(TE_CarController& car);
};

}  // namespace tolltown
