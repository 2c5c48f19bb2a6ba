/*
 * Takes a parked car from the player's swipe to the road, and plays its crash and waiting
 * animations. PJ_InputManager hands a swipe to the car, which then drives straight on in Update
 * until it is stopped or touches a road trigger. There it joins InSplineCars and waits until
 * PJ_MergeRule lets it in, is tweened onto the curve, and is handed to its spline follower. The
 * car's _motion records the stage, and most steps act only in the stage they belong to.
 * GetCanTheExitableCar uses the same sweeps to choose a car to show.
 */
#include "challenges/parking_jam/pj_car.h"

#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "challenges/parking_jam/pj_panels.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

constexpr float EntrySeconds = 0.2f;
// The turn begins halfway through the 0.2 second entry and ends at 0.3 seconds, so its end, not
// the entry's, finishes the merge.
constexpr float TurnFrom = 0.1f;
constexpr float TurnSeconds = 0.2f;
constexpr float BackingSidestep = 1;
constexpr float PunchDegrees = 10;
constexpr float PunchSeconds = 0.5f;
constexpr float BounceSeconds = 0.1f;

PJ_GameStateController& States() {
    return *PJ_GameStateController::Instance;
}

/// Cars and obstacles block; road triggers and pedestrians do not.
LayerMask BlockingLayers() {
    return MaskOf(Layers::ChallengeCar, Layers::ChallengeObstacle);
}

}  // namespace

// Tries the front first, so a car that is free both ways leaves forwards. Way stays zero when both
// ways are blocked. With the front blocked after 3 units and the back free, the result is -facing
// with a FrontHitDistance of 3.
PJ_WayFinder::Result PJ_WayFinder::Find(const OrientedBox& box, Vec3 facing, const Sweeper& blockedAfter) {
    Result result;
    const std::optional<float> front = blockedAfter(box, facing);
    if (!front) return {.Way = facing};
    result.FrontHitDistance = *front;
    const std::optional<float> back = blockedAfter(box, -facing);
    if (!back) return {.Way = -facing, .FrontHitDistance = *front};
    result.BackHitDistance = *back;
    return result;
}

void PJ_CarAnimationController::CrashAnimation(const Object& other) {
    Object& body = *Owner().Get<PJ_CarController>()->ActiveCarInfoGetter->Body;
    // An interrupted animation leaves the body tilted, so it is stopped and set upright before the
    // new punch starts from there.
    Tweens::Kill(body);
    body.SetLocalRotation(NoRotation);
    const CrashSide side = FindDirectionOfTwoVectors(Owner(), other.Position());
    Tweens::PunchRotation(body, RockingFrom(side, PunchDegrees), PunchSeconds, 10, 0);
}

void PJ_CarAnimationController::DashBack(const Object& other, Vec3 otherSize, PJ_LookDirections otherLook) {
    const PJ_CarController& car = *Owner().Get<PJ_CarController>();
    const Vec3 way = car.SendMyMoveDirection();
    const float half = car.MyBoxCollider->Size.z * Owner().Scale().z / 2;
    const bool alongX = std::abs(way.x) > 0.5f;
    const bool otherAcross = otherLook == PJ_LookDirections::Right || otherLook == PJ_LookDirections::Left;
    // Half the other car's width when the two stand across each other, half its length when they
    // stand in line. Driving along +x with half 2 into a car at x 10 that looks Up and is 2 wide,
    // extent is 1 and the target is 10 - 3 * BackDistance.
    const float extent = (alongX != otherAcross ? otherSize.x * other.Scale().x : otherSize.z * other.Scale().z) / 2;
    // Starting from the car's own position keeps its height and its lane; only the axis of travel
    // is replaced.
    Vec3 target = Owner().Position();
    const int axis = alongX ? 0 : 2;
    target[axis] = other.Position()[axis] - (half + extent) * BackDistance * way[axis];
    Tweens::Move(Owner(), target, BounceSeconds);
}

void PJ_CarAnimationController::PlayCrashParticle() {
    const PJ_CarController& car = *Owner().Get<PJ_CarController>();
    const PJ_CarInfoGetter& model = *car.ActiveCarInfoGetter;
    const bool forward = glm::dot(car.SendMyMoveDirection(), car.Facing()) > 0;
    // The particle is a child of the model only while it is placed, because the two crash
    // positions are local to the model.
    CrashP->Owner().SetParent(model.Owner(), false);
    CrashP->Owner().SetLocalPosition(forward ? model.CrashParticleForwardPosition : model.CrashParticleBackPosition);
    CrashP->Clear();
    CrashP->Play();
    // It stays where the crash was.
    if (Object* root = PJ_LevelCreator::Instance->LevelGameobject()) CrashP->Owner().SetParent(*root);
}

void PJ_CarAnimationController::PlayEmojiParticle() {
    // Pick needs at least one entry. Clearing all of them removes what an earlier pick still
    // shows.
    if (EmojiParticles.empty()) return;
    for (ParticleSystem* emoji : EmojiParticles) emoji->Clear();
    Random.Pick(EmojiParticles)->Play();
}

void PJ_CarAnimationController::WaitEnterTheRoadAnim() {
    const PJ_CarController& car = *Owner().Get<PJ_CarController>();
    Object& body = *car.ActiveCarInfoGetter->Body;
    const bool forward = glm::dot(car.SendMyMoveDirection(), car.Facing()) > 0;
    // A car that keeps waiting is nudged again at each failed check, so the previous nudge has to
    // end first.
    Tweens::Kill(body);
    Sequence(body)
        .Append(Tweens::LocalRotate(body, Euler(forward ? Force : -Force, 0, 0), FirstDuration))
        .Pause(Delay)
        .Append(Tweens::LocalRotate(body, NoRotation, SecondDuration));
}

void PJ_CarAnimationController::StartEgzozParticle() {
    if (ParticleSystem* exhaust = Owner().Get<PJ_CarController>()->ActiveCarInfoGetter->EgzozParticle) exhaust->Play();
}

void PJ_CarController::OnCreate() {
    States().AddCarToList(*this);
}

void PJ_CarController::GetMyData(const PJ_LevelCarData& data,
                                 const std::function<void(PJ_CarInfoGetter&, PJ_CarTypes)>& model) {
    CarType = data.CarType;
    MyLookDirection = data.LookDirection;
    auto& getter = Owner().AddChild("Model").Add<PJ_CarInfoGetter>();
    getter.ColliderSize = PJ_Board::CarSize(CarType);
    getter.ColliderCenter = AxisY * getter.ColliderSize.y / 2.0f;
    // The callback runs after the default size and centre are set and before they are copied to
    // the collider, so it can replace them. Without a callback the car still gets its collider.
    if (model) model(getter, CarType);
    ActiveCarInfoGetter = getter;
    MyBoxCollider->Size = getter.ColliderSize;
    MyBoxCollider->Center = getter.ColliderCenter;
    Owner().SetRotation(Euler(0, YawOf(MyLookDirection), 0));
    // The level data gives the position in the parent's space, so the car must have a parent by
    // now.
    Owner().SetPosition(Owner().Parent()->ToWorld(data.Position));
    Owner().SetLocalScale(data.Scale);
}

OrientedBox PJ_CarController::WorldBox() const {
    const Vec3 scale = Owner().Scale();
    // The box holds half sizes: a Size.z of 4 at scale 1.5 gives 3.
    return {Owner().ToWorld(MyBoxCollider->Center), MyBoxCollider->Size * scale / 2.0f, Owner().Rotation()};
}

Vec3 PJ_CarController::FindMoveDirection(Vec2 swipe) const {
    using enum PJ_LookDirections;
    // Only the part of the swipe along the car's own axis counts. For a car that looks Up, (80, 3)
    // is forward and (80, -3) backward; a part of exactly 0 also means backward.
    const bool forward = MyLookDirection == Up      ? swipe.y > 0
                         : MyLookDirection == Down  ? swipe.y < 0
                         : MyLookDirection == Right ? swipe.x > 0
                                                    : swipe.x < 0;
    return forward ? Facing() : -Facing();
}

void PJ_CarController::GetMoveDirectionAndMove(Vec2 swipe) {
    if (!IsStanding()) return;
    _myMoveDirection = FindMoveDirection(swipe);
    _motion = Motion::Moving;
    Tweens::Scale(ActiveCarInfoGetter->Owner(), 1, EntrySeconds);
    PJ_TutorialManager::Instance->TutorialCheck(*this);
    PJ_LevelController::Instance->SpendMove();
    // Read after SpendMove, so that it marks the car that used up the last move. AddSelfToSpline
    // lets only such a car fail the level.
    ICanCheckLevelFail = PJ_LevelController::Instance->RemainingLevelMoveCount <= 0;
}

PJ_WayFinder::Result PJ_CarController::SendRayFrontAndBack() const {
    return PJ_WayFinder::Find(WorldBox(), Facing(), [](const OrientedBox& box, Vec3 direction) -> std::optional<float> {
        const std::optional<Hit> hit = Physics::SweepBox(box, direction, Infinity, BlockingLayers());
        if (!hit) return std::nullopt;
        const auto* car = hit->Shape->Owner().Get<PJ_CarController>();
        // A car on its way out is about to clear the path, so it does not count as blocking.
        if (car && car->IsExiting()) return std::nullopt;
        return hit->Distance;
    });
}

void PJ_CarController::StopMoving() {
    // Only a moving car can be parked; one that is already waiting, entering or on the road keeps
    // its stage.
    if (_motion == Motion::Moving) _motion = Motion::Parked;
}

void PJ_CarController::Update() {
    if (IsMove()) Owner().SetPosition(Owner().Position() + _myMoveDirection * MoveSpeed * Time::Delta());
}

void PJ_CarController::OnTriggerEnter(Collider& other) {
    if (!other.Owner().IsActiveInScene()) return;
    // The check for movement keeps a car that has already begun to merge from joining the road a
    // second time.
    if (other.Owner().Get<PJ_RoadTrigger>() && IsMove()) AddSelfToSpline(other.ClosestPoint(Owner().Position()));
    if (auto* touched = other.Owner().GetInParents<PJ_IInteractable>()) touched->Interact(*this);
}

void PJ_CarController::Interact(PJ_CarController& other) {
    // The touched car reports the crash, and only if it is moving itself. It is passed first, the
    // car that touched it second.
    if (IsMove()) PJ_CarCrashManager::Instance->GetCrashedCars(*this, other);
}

// Converts a curve percent to a share of the curve's length, so that the merge window covers the
// same stretch of road wherever it lies.
double PJ_CarController::ShareOf(double percent) const {
    const Curve& curve = SplineComputer->LocalCurve();
    return curve.DistanceAt(percent) / curve.Length();
}

void PJ_CarController::AddSelfToSpline(Vec3 arrival) {
    PJ_TutorialManager& tutorial = *PJ_TutorialManager::Instance;
    tutorial.TurnOffTutorial();
    States().RemoveFromCarList(*this);
    tutorial.FirstLevelTutorial();

    // The entry point is fixed once, where the car touched the road, and each later check of the
    // merge uses it.
    _entryPercent = SplineComputer->Project(arrival).Percent;
    _entryShare = ShareOf(_entryPercent);
    States().AddToSplineCarsList(*this);
    // Running out of moves is judged here, when the last car sent has reached the road, and fails
    // the level only if another car still stands.
    if (PJ_LevelController::Instance->RemainingLevelMoveCount <= 0 && ICanCheckLevelFail && States().AnyStandingCar())
        States().Fail(PJ_FailCauses::OutOfMoves);

    _motion = Motion::Waiting;
    CheckOtherCars();
}

void PJ_CarController::CheckOtherCars() {
    // The check repeats itself by a delayed call, which may arrive when the car is no longer
    // waiting.
    if (_motion != Motion::Waiting) return;
    std::vector<PJ_MergeRule::Other> others;
    // The place in the list stands for the order of arrival: cars listed before this one came
    // first, those after it did not.
    bool cameFirst = true;
    for (const PJ_CarController* other : States().InSplineCars) {
        if (other == this) {
            cameFirst = false;
            continue;
        }
        const bool onRoad = other->_motion == Motion::OnRoad;
        others.push_back({.EntryShare = other->_entryShare,
                          .OnRoad = onRoad,
                          .RoadShare = onRoad ? ShareOf(other->MySplineFollower->Percent()) : 0,
                          .Waiting = other->_motion == Motion::Waiting,
                          .Entering = other->_motion == Motion::Entering,
                          .CameFirst = cameFirst});
    }
    const bool blocked = PJ_MergeRule::MustWait(_entryShare, others);
    if (!blocked) return MoveToSpline();
    MyAnimationContoller->PlayEmojiParticle();
    MyAnimationContoller->WaitEnterTheRoadAnim();
    // The car asks again after this delay, and each failed try plays another emoji and nudge.
    AfterUnscaled(
        CheckOtherCarsLoopDuration, [this] { CheckOtherCars(); }, "Merge");
}

bool PJ_MergeRule::MustWait(double entryShare, const std::vector<Other>& others) {
    // If IncreaseValue were 0.05, an entry at 0.40 would be blocked by a share of 0.43 but not by
    // one of 0.46. Both bounds are exclusive.
    const auto inWindow = [&](double share) {
        return share > entryShare - PJ_CarController::IncreaseValue &&
               share < entryShare + PJ_CarController::IncreaseValue;
    };
    return std::ranges::any_of(others, [&](const Other& other) {
        if (other.EntryShare == entryShare) return false;
        if (other.OnRoad) return inWindow(other.RoadShare);
        // Of two waiting cars only the later one gives way; if each yielded to the other, neither
        // would ever enter. An entering car blocks whatever the order, and is judged by its entry
        // because it does not follow the curve yet.
        return (other.Entering || (other.Waiting && other.CameFirst)) && inWindow(other.EntryShare);
    });
}

void PJ_CarController::MoveToSpline() {
    _motion = Motion::Entering;
    const SplineSample guide = SplineComputer->Evaluate(_entryPercent);
    Vec3 entry = guide.Position;
    const Vec3 here = Owner().Position();
    // The car goes straight ahead to the level of the guide point and keeps its own lane. Driving
    // along z from (3, 0.2, 5) towards a guide at (3.4, 0, 9), it enters at (3, 0.2, 9).
    const bool alongZ = std::abs(_myMoveDirection.z) > 0.5f;
    (alongZ ? entry.x : entry.z) = alongZ ? here.x : here.z;
    entry.y = here.y;
    // The guide's direction is flattened so that a sloping curve does not tilt the car.
    const Quat turned = LookRotation(Vec3{guide.Forward.x, 0, guide.Forward.z});

    const bool forward = glm::dot(_myMoveDirection, Facing()) > 0;
    Object& car = Owner();
    // A bounce from DashBack may still be moving the car and would pull against the entry.
    Tweens::Kill(car);
    Tweens::Move(car, entry, EntrySeconds).Eased(Ease::Linear);
    if (forward) {
        Tweens::Rotate(car, turned, TurnSeconds).Delayed(TurnFrom).Then([this] { FinishMerge(); });
        return;
    }
    Vec3 aside = entry;
    const int axis = alongZ ? 0 : 2;
    // A car that backs out also swings to one side as it turns, at a fixed quarter turn from its
    // travel: +z shifts it by -1 in x, and +x shifts it by +1 in z.
    aside[axis] += (alongZ ? -1.0f : 1.0f) * glm::sign(_myMoveDirection[alongZ ? 2 : 0]) * BackingSidestep;
    Tweens::Move(car, aside, TurnSeconds).Delayed(TurnFrom);
    Tweens::Rotate(car, turned, TurnSeconds).Delayed(TurnFrom).Then([this] { FinishMerge(); });
}

void PJ_CarController::FinishMerge() {
    // From here the follower moves the car, so no tween may go on setting its position.
    Tweens::Kill(Owner());
    _motion = Motion::OnRoad;
    // Projected anew, since the entry and the sidestep may have left the car away from
    // _entryPercent. The percent is set before Follow, so that the follower starts from where the
    // car is.
    MySplineFollower->SetPercent(SplineComputer->Project(Owner().Position()).Percent);
    MySplineFollower->Follow = true;
    MyAnimationContoller->StartEgzozParticle();
}

void PJ_InputManager::Update() {
    const PJ_GameStateController& states = *PJ_GameStateController::Instance;
    if (!states.AllowsInput() || PJ_CarCrashManager::Instance->IsLocked() ||
        PJ_LevelController::Instance->RemainingLevelMoveCount <= 0) {
        // Dropping the drag here means that a pointer held through the lock does nothing
        // afterwards; the player has to press again.
        _isDragable = false;
        return;
    }
    if (Input::PointerDown()) {
        Object* pressed = CarUnderPointer(*Cam);
        _currentCarController = pressed ? pressed->Get<PJ_CarController>() : nullptr;
        _isDragable = _currentCarController;
        _firstMousePos = Input::PointerPosition();
    }
    if (!Input::PointerHeld()) {
        _isDragable = false;
        return;
    }
    const Vec2 swipe = Input::PointerPosition() - _firstMousePos;
    // A swipe that is still too short keeps the drag alive, so it is measured again each frame
    // while the pointer is held.
    if (!_isDragable || !_currentCarController || glm::length(swipe) < InputDistance) return;
    // One press sends at most one car, however far the pointer travels on.
    _isDragable = false;
    _currentCarController->GetMoveDirectionAndMove(swipe);
}

std::optional<ExitableCar> GetCanTheExitableCar() {
    struct Longest {
        PJ_CarController* Car = nullptr;
        float Distance = 0;
    };
    Longest front, back;
    for (PJ_CarController* car : States().OnStageCars) {
        if (car->IsMove()) continue;
        const PJ_WayFinder::Result found = car->SendRayFrontAndBack();
        // The first car in list order that can leave wins at once; the distances matter only when
        // none can.
        if (found.Way != Vec3{}) return ExitableCar{car, found.Way};
        if (found.FrontHitDistance > front.Distance) front = {car, found.FrontHitDistance};
        if (found.BackHitDistance > back.Distance) back = {car, found.BackHitDistance};
    }
    // With no free way, the car with the most room is chosen. If A has 3 in front and 1 behind,
    // and B has 2 and 4, B is sent backwards. A tie between front and back goes to the back.
    if (front.Car && front.Distance > back.Distance) return ExitableCar{front.Car, front.Car->Facing()};
    if (back.Car) return ExitableCar{back.Car, -back.Car->Facing()};
    return std::nullopt;
}

}  // namespace tolltown
