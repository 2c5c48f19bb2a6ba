/*
 * Handles what a driving car can run into, and what follows from it. Two cars that touch go to the
 * crash manager, which locks the pair for a moment, works out which one ran into the other and
 * starts their reactions. Obstacles, pedestrians and the exit are reached through Interact and
 * test the car's state first, so that a parked car sets nothing off. A hit loses the level through
 * the game state controller, at once when no moves are left and after a delay for a pedestrian.
 * Pedestrians, the exit barrier and the sinking bollard also act by themselves in Update.
 */
#include "challenges/parking_jam/pj_hazards.h"

#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_flow.h"
#include "engine/scene/time.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

constexpr float PedestrianTurnSeconds = 0.2f;
constexpr float FacingTheCarSeconds = 0.1f;
// As long as the pedestrian's turn towards the car, so that the throw begins when the two face
// each other.
constexpr float ThrowAfter = 0.1f;
constexpr float KickSeconds = 2;
constexpr float SunkDepth = -1;
constexpr float LookAbove = 5;  // Where the bollard looks down from for a car.

PJ_GameStateController& States() {
    return *PJ_GameStateController::Instance;
}

bool IsOutOfMoves() {
    return PJ_LevelController::Instance->RemainingLevelMoveCount < 1;
}

/// A car on its way, not yet at the ring road.
bool IsDriving(const PJ_CarController& car) {
    return car.IsMove() && !car.WaitExiting() && !car.IsQuery();
}

}  // namespace

void PJ_CarCrashManager::GetCrashedCars(PJ_CarController& moving, PJ_CarController& touched) {
    // A car that is already on the ring road is out of play.
    if (moving.IsExiting() || touched.IsExiting()) return;
    // This stands before the pair lock, so even a contact of a locked pair can end the level. The
    // swipe has already spent its move, so a crash on the last move finds the count at zero.
    if (IsOutOfMoves() && States().CurrentGameState != PJ_GameStates::Fail) {
        Log::Info("111 REMAINING MOVE COUNT CRSH= {}", PJ_LevelController::Instance->RemainingLevelMoveCount);
        Log::Info("111 LEVEL ENDED CRSH");
        States().Fail(PJ_FailCauses::OutOfMoves);
    }
    // The smaller id goes first, so cars 7 and 3 give the pair (3, 7) whichever of them reports
    // the contact. While the pair is locked, further contacts end here and the crash plays once.
    const int a = moving.Owner().Id(), b = touched.Owner().Id();
    const std::pair<int, int> pair{std::min(a, b), std::max(a, b)};
    if (!_pairs.insert(pair).second) return;
    PJ_LevelCreator::Instance->AfterUnscaled(
        LockSeconds, [this, pair] { _pairs.erase(pair); }, "CrashLock");

    // Exactly one of the two waits at the ring road. It keeps its place and shows only an emoji,
    // without the shake that Car1Crashed gives a struck car.
    if (moving.WaitExiting() != touched.WaitExiting()) {
        PJ_CarController& waiting = moving.WaitExiting() ? moving : touched;
        PJ_CarController& other = moving.WaitExiting() ? touched : moving;
        other.StopMoving();
        other.MyAnimationContoller->DashBack(waiting.Owner(), waiting.MyBoxCollider->Size, waiting.MyLookDirection);
        other.MyAnimationContoller->PlayCrashParticle();
        waiting.MyAnimationContoller->PlayEmojiParticle();
        return;
    }
    if (moving.IsMove() && !touched.IsMove()) return Car1Crashed(moving, touched);
    if (touched.IsMove() && !moving.IsMove()) return Car1Crashed(touched, moving);
    // Either both move or neither does; in the second case both sweeps answer false and nothing
    // happens.
    FindCrashCar(moving, touched);
}

// The caller fixes the roles: the first car is stopped and bounces off, the second shakes where it
// is. A head-on crash calls this twice with the roles swapped.
void PJ_CarCrashManager::Car1Crashed(PJ_CarController& crashed, PJ_CarController& struck) {
    crashed.StopMoving();
    crashed.MyAnimationContoller->DashBack(struck.Owner(), struck.MyBoxCollider->Size, struck.MyLookDirection);
    crashed.MyAnimationContoller->PlayCrashParticle();
    struck.MyAnimationContoller->CrashAnimation(crashed.Owner());
    struck.MyAnimationContoller->PlayEmojiParticle();
}

void PJ_CarCrashManager::FindCrashCar(PJ_CarController& a, PJ_CarController& b) {
    // Both sweeps are taken before either car is stopped, because a sweep counts only a car that
    // still moves. With one stopped first, a head-on crash would look one-sided.
    const bool aSeesB = SendRayMyMoveDirectionForFindCrashedCar(a);
    const bool bSeesA = SendRayMyMoveDirectionForFindCrashedCar(b);
    if (aSeesB && bSeesA) {
        // Head-on: both stop, and both shake.
        a.StopMoving();
        b.StopMoving();
        Car1Crashed(a, b);
        Car1Crashed(b, a);
        return;
    }
    // When only one sees a moving car ahead, it is the one that crashed, and the other drives on.
    // When neither does, no car is stopped.
    PJ_CarController* crashed = aSeesB ? &a : bSeesA ? &b : nullptr;
    if (!crashed) return;
    PJ_CarController& other = crashed == &a ? b : a;
    crashed->StopMoving();
    crashed->MyAnimationContoller->DashBack(other.Owner(), other.MyBoxCollider->Size, other.MyLookDirection);
    crashed->MyAnimationContoller->PlayCrashParticle();
    other.MyAnimationContoller->PlayEmojiParticle();
}

// Sweeping the car's whole box also catches a car that a thin ray from the middle would miss.
bool PJ_CarCrashManager::SendRayMyMoveDirectionForFindCrashedCar(const PJ_CarController& car) {
    constexpr float RayDistance = 2;
    if (!car.IsMove()) return false;
    const auto hit =
        Physics::SweepBox(car.WorldBox(), car.SendMyMoveDirection(), RayDistance, MaskOf(Layers::ChallengeCar));
    const auto* other = hit ? hit->Shape->Owner().Get<PJ_CarController>() : nullptr;
    return other && other->IsMove();
}

// The timers go with the pairs: one left over could release a pair that has been locked again
// since, before its time was up.
void PJ_CarCrashManager::Clear() {
    _pairs.clear();
    PJ_LevelCreator::Instance->CancelCalls("CrashLock");
}

void PJ_ExplosionEffect::PrepareCarForExplosion() {
    auto& car = *Owner().Get<PJ_CarController>();
    car.StopMoving();
    car.Explose = true;
}

void PJ_ExplosionEffect::ThrowYourSelf(const Object& pedestrian) {
    Object& car = Owner();
    // Switched off before the flight, so the thrown car touches nothing on its way.
    car.Get<Collider>()->SetEnabled(false);
    Vec3 away = car.Position() - pedestrian.Position();
    away.y = 0;
    // Only the flat part of the offset counts: (3, 1, 4) gives (0.6, 0, 0.8). With no offset there
    // is nothing to normalise, so the car goes back against its drive.
    away = away == Vec3{} ? -Owner().Get<PJ_CarController>()->SendMyMoveDirection() : Normalized(away);
    Tweens::Kill(car);
    Tweens::Jump(car, car.Position() + away * ThrowReach, ThrowHeight, 1, ThrowSeconds);
    Tweens::Spin(car, {0, 200, 360}, ThrowSeconds);
}

// MyCollider must be set before this is called. The angles are kept as well as applied, because
// every wobble starts from them and returns to them.
void PJ_Obstacle::GetMyData(const PJ_LevelObstaclesData& data,
                            const std::function<void(Object&, PJ_ObstacleTypes)>& model) {
    Type = data.Type;
    MyLookDirection_OBSTACLE = data.LookDirection;
    MyDefaultEulerAngles = data.Rotation;
    Owner().Name = NameOf(Type);
    MyCollider->StandOnGround(PJ_Board::ObstacleSize(Type));
    // CreateObstacles finds the child by this name and animates it alone, apart from the collider
    // on the owner.
    if (model) model(Owner().AddChild("Model"), Type);
    Owner().SetLocalScale(data.Scale == Vec3{} ? Vec3(1) : data.Scale);
    Owner().SetPosition(Owner().Parent()->ToWorld(data.Position));
    Owner().SetRotation(Euler(data.Rotation));
}

void PJ_Obstacle::Interact(PJ_CarController& car) {
    if (!IsDriving(car)) return;
    car.StopMoving();
    car.MyAnimationContoller->DashBack(Owner(), MyCollider->Size, MyLookDirection_OBSTACLE);
    car.MyAnimationContoller->PlayCrashParticle();
    StartAnimation(FindDirectionOfTwoVectors(Owner(), car.Owner().Position()));
    if (PJ_LevelController::Instance->RemainingLevelMoveCount <= 0) States().Fail(PJ_FailCauses::OutOfMoves);
}

// One of the recorded angles is replaced and the others stay: an obstacle at (0, 90, 0) struck
// from the right tips to (0, 90, WobbleDegrees) and back.
void PJ_Obstacle::StartAnimation(CrashSide side) {
    Vec3 angles = MyDefaultEulerAngles;
    switch (side) {
        case CrashSide::Forward: angles.x = -WobbleDegrees; break;
        case CrashSide::Backward: angles.x = WobbleDegrees; break;
        case CrashSide::Right: angles.z = WobbleDegrees; break;
        case CrashSide::Left: angles.z = -WobbleDegrees; break;
    }
    // A barrier is a board across the way: struck on its face, it does not give.
    if (Type == PJ_ObstacleTypes::Barrier && angles.x != 0) return;
    Object& object = Owner();
    // Without this reset, a second hit in mid-wobble would start from a tilted pose and leave the
    // obstacle askew.
    Tweens::Kill(object);
    object.SetRotation(Euler(MyDefaultEulerAngles));
    Tweens::Rotate(object, Euler(angles), WobbleSeconds).Looped(2, Loop::Yoyo);
}

void PJ_Pedestrian::Start() {
    MyFollower->EndReached.Subscribe(this, [this] { OnRoadCompleteOrStart(); });
    _realFollowState = true;
}

void PJ_Pedestrian::Update() {
    // Past this point Follow may be switched on again, which must not happen in the middle of a
    // turn or after a hit.
    if (!_realFollowState || _turning) return;
    const Vec3 ahead = Owner().Forward();  // The follower turns it the way it walks.
    const OrientedBox box{Owner().Position() + AxisY * PJ_Board::PedestrianSize.y / 2.0f,
                          PJ_Board::PedestrianSize / 2.0f, Owner().Rotation()};
    // Repeated every frame, so the pedestrian walks on unprompted once the car ahead has gone.
    const bool carAhead = Physics::SweepBox(box, ahead, RayDistance, MaskOf(Layers::ChallengeCar)).has_value();
    MyFollower->Follow = !carAhead;
    if (MyAnimator) MyAnimator->SetBool("walking", !carAhead);
}

void PJ_Pedestrian::OnRoadCompleteOrStart() {
    if (!_realFollowState) return;
    _turning = true;
    MyFollower->Follow = false;
    if (MyAnimator) MyAnimator->SetBool("walking", false);
    // The speed changes sign only when the half turn is done: 1.3 becomes -1.3, and 1.3 again at
    // the other end.
    Tweens::LocalRotate(Owner(), Owner().LocalRotation() * Euler(0, 180, 0), PedestrianTurnSeconds).Then([this] {
        MyFollower->Speed = -MyFollower->Speed;
        _turning = false;
    });
}

void PJ_Pedestrian::Interact(PJ_CarController& car) {
    if (!IsDriving(car)) return;
    PJ_BoosterManager::Instance->SetTempDisableStates();
    car.Owner().Get<PJ_ExplosionEffect>()->PrepareCarForExplosion();
    _realFollowState = false;
    MyFollower->Follow = false;
    const Vec3 toCar = car.Owner().Position() - Owner().Position();
    // The yaw towards the car: 0 degrees for a car along +z, 90 for one along +x. Height is left
    // out, so the pedestrian stays upright.
    Tweens::Rotate(Owner(), Euler(0, glm::degrees(std::atan2(toCar.x, toCar.z)), 0), FacingTheCarSeconds);
    if (Particle) Particle->Play();
    if (MyAnimator) {
        MyAnimator->SetBool("walking", false);
        MyAnimator->SetBool("kick", true);
    }
    // Set at once, although the failure waits for FailDelay: it shuts out further play input, and
    // a failure from another cause in the meantime is still put down to the pedestrian.
    States().PedestrianHit = true;

    Ref<PJ_CarController> thrown = car;
    Tweens::Delay(Owner(), ThrowAfter, [this, thrown] {
        if (thrown) thrown->Owner().Get<PJ_ExplosionEffect>()->ThrowYourSelf(Owner());
    }).Unscaled();
    Tweens::Delay(Owner(), KickSeconds, [this] {
        if (MyAnimator) MyAnimator->SetBool("kick", false);
    }).Unscaled();
    Tweens::Delay(Owner(), FailDelay, [] { States().Fail(PJ_FailCauses::Pedestrian); }).Unscaled();
}

void PJ_OpenableExitBarrier::Open() {
    Tweens::Kill(AnimBarrier);
    Tweens::LocalRotate(AnimBarrier, Euler(OpenEulerAngles), OpenSpeed);
    if (Confetti) Confetti->Play();
}

void PJ_OpenableExitBarrier::Close() {
    Tweens::Kill(AnimBarrier);
    Tweens::LocalRotate(AnimBarrier, Euler(CloseEulerAngles), OpenSpeed);
}

// The car counts as out here, before the end of the road, and the last one starts the win
// countdown.
void PJ_RoadExitBarrier::Interact(PJ_CarController& car) {
    if (!car.IsExiting()) return;
    States().RemoveFromSplineCarsList(car);
    // Cars that follow closely find the barrier open, so the confetti does not play again for
    // them.
    if (!_isOpen)
        for (PJ_OpenableExitBarrier* arm : Barriers) arm->Open();
    _isOpen = true;
    // Each car starts the wait anew: with a TargetTime of 2, cars at 0 s and 1.5 s let the arms
    // close at 3.5 s.
    _timer = 0;
}

void PJ_RoadExitBarrier::Update() {
    if (!_isOpen) return;
    _timer += Time::Delta();
    if (_timer < TargetTime) return;
    for (PJ_OpenableExitBarrier* arm : Barriers) arm->Close();
    _isOpen = false;
    _timer = 0;
}

void PJ_MovablePantoon::Update() {
    if (_timer < TimerLimit) {
        _timer += Time::Delta();
        return;
    }
    _timer = 0;
    if (!_isDown) {
        SetActive(CloseIndicator, true);
        SetActive(OpenIndicator, false);
        _isDown = true;
        // The collider goes off only at the bottom, and on the way up it comes on before the move,
        // so the way is blocked during both moves.
        Tweens::LocalMoveAxis(ObjParent, 1, SunkDepth, MoveSpeed).Then([this] {
            ParentCollider->SetEnabled(false);
            SetActive(OpenIndicator, true);
            SetActive(CloseIndicator, false);
        });
        return;
    }
    _isDown = false;
    const Vec3 size = ParentCollider->Size * Owner().Scale();
    // The box starts 5 above and is swept 6 down, ending 1 below the bollard's position. If a car
    // is found, the next try comes after another TimerLimit.
    const OrientedBox box{Owner().Position() + AxisY * LookAbove, size / 2.0f, Owner().Rotation()};
    if (Physics::SweepBox(box, -AxisY, LookAbove + 1, MaskOf(Layers::ChallengeCar))) {
        _isDown = true;  // It waits for the car to go.
        return;
    }
    ParentCollider->SetEnabled(true);
    SetActive(OpenIndicator, false);
    SetActive(CloseIndicator, true);
    Tweens::LocalMoveAxis(ObjParent, 1, 0, MoveSpeed);
}

}  // namespace tolltown
