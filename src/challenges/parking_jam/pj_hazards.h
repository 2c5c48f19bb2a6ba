// What a moving parking-jam car can meet besides the ring road: other cars, obstacles, pedestrians, and the exit.
#pragma once

#include <set>

#include "challenges/parking_jam/pj_car.h"
#include "engine/render/animator.h"

namespace tolltown {

/// Resolves a crash between two cars. Both cars report the same contact, so each pair is held for a moment, and only
/// the first report of it counts; other pairs are resolved meanwhile.
class PJ_CarCrashManager : public Manager<PJ_CarCrashManager> {
public:
    static constexpr float LockSeconds = 0.1f;

    /// `moving` is the car whose move it is.
    void GetCrashedCars(PJ_CarController& moving, PJ_CarController& touched);

    /// While a crash is being resolved, swipes wait.
    bool IsLocked() const { return !_pairs.empty(); }
    void Clear();

private:
    void Car1Crashed(PJ_CarController& crashed, PJ_CarController& struck);
    void FindCrashCar(PJ_CarController& a, PJ_CarController& b);
    static bool SendRayMyMoveDirectionForFindCrashedCar(const PJ_CarController& car);

    std::set<std::pair<int, int>> _pairs;  // By object id.
};

/// Throws a car that ran into a pedestrian.
class PJ_ExplosionEffect : public Component {
public:
    float ThrowHeight = 3;
    float ThrowSeconds = 1.1f;
    float ThrowReach = 4;

    void PrepareCarForExplosion();
    void ThrowYourSelf(const Object& pedestrian);
};

/// Something that stands in the car park and stops a car. It wobbles when struck.
class PJ_Obstacle : public Component, public PJ_IInteractable {
public:
    static constexpr float WobbleDegrees = 15;
    static constexpr float WobbleSeconds = 0.1f;

    PJ_ObstacleTypes Type{};
    Ref<BoxCollider> MyCollider;
    Vec3 MyDefaultEulerAngles;
    PJ_LookDirections MyLookDirection_OBSTACLE{};

    void GetMyData(const PJ_LevelObstaclesData& data, const std::function<void(Object&, PJ_ObstacleTypes)>& model);
    void Interact(PJ_CarController& car) override;
    void StartAnimation(CrashSide side);
};

/// Walks its footpath to and fro, waits while a car stands ahead of it, and ends the level when it is run into.
class PJ_Pedestrian : public Component, public PJ_IInteractable {
public:
    static constexpr float FailDelay = 3;

    Ref<SplineFollower> MyFollower;
    Ref<Animator> MyAnimator;  ///< With the flags "walking" and "kick".
    Ref<ParticleSystem> Particle;
    float RayDistance = 1.2f;

    void Start() override;
    void Update() override;
    void Interact(PJ_CarController& car) override;

private:
    void OnRoadCompleteOrStart();

    bool _realFollowState = false;
    bool _turning = false;
};

/// One arm of the exit's barrier.
class PJ_OpenableExitBarrier : public Component {
public:
    Ref<Object> AnimBarrier;
    Vec3 OpenEulerAngles;
    Vec3 CloseEulerAngles;
    float OpenSpeed = 0.25f;
    Ref<ParticleSystem> Confetti;

    void Open();
    void Close();
};

/// The exit of the ring road: a car that passes it has left the level, and the arms open for it.
class PJ_RoadExitBarrier : public Component, public PJ_IInteractable {
public:
    float TargetTime = 1.2f;  ///< Seconds that the arms stay open.
    std::vector<Ref<PJ_OpenableExitBarrier>> Barriers;

    void Interact(PJ_CarController& car) override;
    void Update() override;
    bool IsOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
    float _timer = 0;
};

/// A bollard that sinks and rises in turn. It does not rise under a car.
class PJ_MovablePantoon : public Component {
public:
    float MoveSpeed = 0.35f;  ///< Seconds of each movement.
    float TimerLimit = 2.5f;  ///< Seconds between movements.
    Ref<Object> OpenIndicator;
    Ref<Object> CloseIndicator;
    Ref<Object> ObjParent;  ///< What moves.
    Ref<BoxCollider> ParentCollider;

    void Update() override;

private:
    bool _isDown = false;
    float _timer = 0;
};

}  // namespace tolltown
