// The cars of a parking-jam level: swiped straight forward or back, they drive until they meet the ring road or
// something in their way. On the ring road they merge where they arrived, once the road there is clear, and follow it
// to the exit.
#pragma once

#include "challenges/levels/board.h"
#include "challenges/parking_jam/pj_level.h"
#include "engine/physics/solid.h"
#include "engine/render/particles.h"
#include "engine/spline/spline_follower.h"

namespace tolltown {

/// Whatever a moving car can touch: another car, an obstacle, a pedestrian or the exit.
class PJ_IInteractable {
public:
    virtual ~PJ_IInteractable() = default;
    virtual void Interact(class PJ_CarController& car) = 0;
};

/// Marks the triggers along the ring road's inner edge.
class PJ_RoadTrigger : public Component {};

/// The free-direction rule, for the game's hint and for the level tools alike: a car's box is swept straight ahead and
/// straight back, and the first way in which nothing blocks it is free.
struct PJ_WayFinder {
    /// How far the box goes along a direction before something blocks it; none when nothing does.
    using Sweeper = std::function<std::optional<float>(const OrientedBox& box, Vec3 direction)>;

    struct Result {
        Vec3 Way;  ///< The facing, its opposite, or zero when both are blocked.
        float FrontHitDistance = 0;
        float BackHitDistance = 0;
    };

    static Result Find(const OrientedBox& box, Vec3 facing, const Sweeper& blockedAfter);
};

/// Whether a car that waits at its spot on the ring road may merge. Shares are of the road's length.
struct PJ_MergeRule {
    struct Other {
        double EntryShare = 0;
        bool OnRoad = false;  ///< Following the road, at RoadShare.
        double RoadShare = 0;
        bool Waiting = false;    ///< At its own spot, for a gap.
        bool Entering = false;   ///< Turning onto the road.
        bool CameFirst = false;  ///< It reached the road before this car.
    };

    /// A car on the road near the spot is in the way, and so is one merging near it. Of the cars that wait, only those
    /// that came first are: were later ones in the way too, two that wait side by side would wait for each other for
    /// ever. Two cars with the very same spot never hold each other up.
    static bool MustWait(double entryShare, const std::vector<Other>& others);
};

/// One car model: the reference collider, the part that rocks, and where the crash sparks come from.
class PJ_CarInfoGetter : public Component {
public:
    Vec3 ColliderSize;
    Vec3 ColliderCenter;
    Ref<Object> Body;
    Ref<ParticleSystem> EgzozParticle;  ///< Exhaust.
    Vec3 CrashParticleForwardPosition;
    Vec3 CrashParticleBackPosition;
};

/// The motions of a car: its crash shake and bounce, its wait at the road, its moods.
class PJ_CarAnimationController : public Component {
public:
    float BackDistance = 1.08f;  ///< The bounce leaves a little room before what was hit.
    float Force = 12;            ///< Degrees of the tilt while it waits to merge.
    float FirstDuration = 0.12f;
    float SecondDuration = 0.25f;
    float Delay = 0.05f;
    std::vector<Ref<ParticleSystem>> EmojiParticles;
    Ref<ParticleSystem> CrashP;

    void CrashAnimation(const Object& other);
    void DashBack(const Object& other, Vec3 otherSize, PJ_LookDirections otherLook);
    void PlayCrashParticle();
    void PlayEmojiParticle();
    void WaitEnterTheRoadAnim();
    void StartEgzozParticle();
};

/// A car and its way onto the ring road. It is in one of the two lists of PJ_GameStateController at a time.
class PJ_CarController : public Component, public PJ_IInteractable {
public:
    float MoveSpeed = 15;                          ///< Units per second, in the car park.
    float CheckOtherCarsLoopDuration = 0.3f;       ///< Seconds between tries to merge.
    static constexpr double IncreaseValue = 0.05;  ///< Half the gap that a merging car needs, of the road's length.

    PJ_CarTypes CarType{};
    PJ_LookDirections MyLookDirection{};
    Ref<PJ_CarAnimationController> MyAnimationContoller;
    Ref<SplineFollower> MySplineFollower;
    Ref<Spline> SplineComputer;  ///< The ring road.
    Ref<BoxCollider> MyBoxCollider;
    Ref<PJ_CarInfoGetter> ActiveCarInfoGetter;
    bool ICanCheckLevelFail = false;  ///< It took the last move.
    bool Explose = false;             ///< It ran into a pedestrian.

    void GetMyData(const PJ_LevelCarData& data, const std::function<void(PJ_CarInfoGetter&, PJ_CarTypes)>& model);

    bool IsMove() const { return _motion == Motion::Moving; }
    bool WaitExiting() const { return _motion == Motion::Waiting; }
    bool IsExiting() const { return _motion == Motion::Entering || _motion == Motion::OnRoad; }
    bool IsQuery() const { return _motion == Motion::Waiting || _motion == Motion::Entering; }
    bool IsStanding() const { return _motion == Motion::Parked; }
    double MyEntryPercent() const { return _entryShare; }  ///< Of the ring road's length.

    Vec3 Facing() const { return FacingOf(MyLookDirection); }
    Vec3 SendMyMoveDirection() const { return _myMoveDirection; }
    OrientedBox WorldBox() const;

    /// A swipe. It spends a move even when the way is blocked.
    void GetMoveDirectionAndMove(Vec2 swipe);
    Vec3 FindMoveDirection(Vec2 swipe) const;

    /// The free way, and how far each way is free.
    PJ_WayFinder::Result SendRayFrontAndBack() const;

    void StopMoving();
    void Interact(PJ_CarController& other) override;

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    enum class Motion { Parked, Moving, Waiting, Entering, OnRoad, Gone };

    void AddSelfToSpline(Vec3 arrival);
    void CheckOtherCars();
    void MoveToSpline();
    void FinishMerge();
    double ShareOf(double percent) const;

    Motion _motion = Motion::Parked;
    Vec3 _myMoveDirection;
    double _entryPercent = 0;  // Of the curve, for the follower.
    double _entryShare = 0;    // Of the road's length, for the gaps.
};

/// Turns a press on a car and a drag of some length into a swipe of that car.
class PJ_InputManager : public Manager<PJ_InputManager> {
public:
    float InputDistance = 24;  ///< Pixels.
    Ref<Camera> Cam;

    void Update() override;

private:
    Ref<PJ_CarController> _currentCarController;
    Vec2 _firstMousePos;
    bool _isDragable = false;
};

/// A car that can leave now, and the way it can, for the hint and the tutorial. When every car is blocked, the one with
/// the longest free run. None when no car is found.
struct ExitableCar {
    Ref<PJ_CarController> Car;
    Vec3 Way;
};
std::optional<ExitableCar> GetCanTheExitableCar();

}  // namespace tolltown
