/*
 * Turns a tap into a car's drive and settles how that drive ends. The input manager passes a
 * tapped car to the hammer or to Drive, which spends a move, sweeps the road once and sends the
 * car off as escaping or blocked. An escaping car leaves the level at its road's end; a blocked
 * one bumps, reverses and stands again. The cars share one input lock, RayIgnore, which a blocked
 * drive holds until the car is back or gone, and which stays on once the last move is spent.
 */
#include "challenges/traffic_escape/te_car.h"

#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_level.h"
#include "challenges/traffic_escape/te_panels.h"
#include "challenges/traffic_escape/te_tutorials.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "shell/layers.h"

namespace tolltown {
namespace {

constexpr float ForwardSpeed = 15;
// Negative because the sign of the speed also tells the EndReached handler which end was reached.
constexpr float BackwardSpeed = -25;
constexpr float BumpDepth = 0.5f;
constexpr float LockAfterCrash = 0.6f;  // Seconds.
constexpr Vec3 RefusalShake{0, 14, 0};  // Degrees.
constexpr float RefusalSeconds = 0.35f;

void SetInputLock(bool locked) {
    TE_CarInputManager::Instance->RayIgnore = locked;
}

}  // namespace

bool TE_RoadChecker::IsRoadFree(std::span<const Vec3> points, const Sweeper& meetsCar) {
    constexpr Vec3 HalfSize{0.5f};
    // Starting at 1 pairs each point with the one before it, so a road of fewer than two points
    // has no leg and counts as free.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 leg = points[i] - points[i - 1];
        if (meetsCar({points[i - 1], HalfSize}, Normalized(leg), glm::length(leg))) return false;
    }
    return true;
}

void TE_CarController::OnCreate() {
    Follower->EndReached.Subscribe(this, [this] { Follower->Speed > 0 ? OnRoadComplete() : OnBackComplete(); });
}

// The points are in the road's space and the sweep works in world space, so a rotated level needs
// the conversion. The sharp corners are tested, not the rounded line that the car drives.
bool TE_CarController::CanIFinishDetect() const {
    std::vector<Vec3> points;
    for (Vec3 point : RoadPoints) points.push_back(Follower->Path->Owner().ToWorld(point));
    return TE_RoadChecker::IsRoadFree(points, [](const OrientedBox& box, Vec3 direction, float distance) {
        return Physics::SweepBox(box, direction, distance, MaskOf(Layers::ChallengeCar)).has_value();
    });
}

void TE_CarController::SetFollow(float speed) {
    Follower->Speed = speed;
    Follower->Follow = true;
}

float TE_CarController::Turn() const {
    constexpr float Straight = 0.5f;  // Units aside at the road's end that still count as straight on.
    if (RoadPoints.size() < 2) return 0;
    const Vec3 ahead = Normalized(RoadPoints[1] - RoadPoints[0]);
    // The cross product points right of the first leg. A road from (0,0,0) by (0,0,10) to (6,0,10)
    // gives 6, a right turn; one that ends 0.3 aside gives 0.
    const float aside = glm::dot(RoadPoints.back() - RoadPoints.front(), glm::cross(AxisY, ahead));
    return std::abs(aside) < Straight ? 0 : aside;
}

void TE_CarController::Drive() {
    // Each car keeps the count left by its own move, since several free cars can be under way at
    // once. With 1 move left the index is 0, and input locks even if the road is free.
    MyMoveIndex = TE_MoveCountController::Instance->DecreaseMoveCount();
    _motion = CanIFinishDetect() ? Motion::Escaping : Motion::Blocked;
    SetInputLock(_motion == Motion::Blocked || MyMoveIndex == 0);
    SetFollow(ForwardSpeed);
    HintParticle->Hide();
    if (_motion == Motion::Blocked) return;
    // Without its collider, a leaving car neither blocks the sweeps of cars tapped after it nor
    // gets struck by them.
    Owner().Get<Collider>()->SetEnabled(false);
    Arrow->Hide();
}

void TE_CarController::OnTriggerEnter(Collider& other) {
    auto* struck = other.Owner().Get<TE_CarController>();
    // The struck car gets past this check only if it is itself on a blocked drive, so a standing
    // one does not react as if it had crashed. Switching to Returning makes the crash count once.
    if (!struck || _motion != Motion::Blocked) return;
    _motion = Motion::Returning;
    _crashTime = Time::Now();
    Follower->Follow = false;
    CrashParticle->Play();
    struck->PlayHitAnimation(FindDirectionOfTwoVectors(struck->Owner(), Owner().Position()));

    // Moves the car within its follower, which stands still meanwhile. It must be back at zero
    // before reversing, or it would drive beside its road.
    Sequence(Owner())
        .Append(Tweens::LocalMove(Owner(), AxisZ * BumpDepth, 0.2f).Eased(Ease::Linear))
        .Pause(0.1f)
        .Append(Tweens::LocalMove(Owner(), {}, 0.1f))
        .Call([this] { SetFollow(BackwardSpeed); });
}

void TE_CarController::Refuse() {
    if (!IsStanding() || Tweens::IsTweening(Body)) return;
    Tweens::PunchRotation(Body, RefusalShake, RefusalSeconds, 6);
}

void TE_CarController::PlayHitAnimation(CrashSide side) {
    // Finishes a running shake first, so that the rocking does not start from a half-turned pose.
    Tweens::Complete(Body);
    Tweens::PunchRotation(Body, RockingFrom(side, 16), 0.5f);
}

void TE_CarController::OnRoadComplete() {
    // A car that was judged blocked may still squeeze past.
    if (_motion == Motion::Blocked && MyMoveIndex != 0) SetInputLock(false);
    // Removal comes first, so that clearing the board with the last move wins and the check after
    // it finds no car standing.
    TE_LevelController::Instance->RemoveCar(*this);
    TE_MoveCountController::Instance->CheckEndMove(MyMoveIndex);
}

void TE_CarController::OnBackComplete() {
    _motion = Motion::Standing;
    Follower->Follow = false;
    if (MyMoveIndex == 0) return TE_UiManager::Instance->ChangeGameState(TE_GameState::LevelFail);
    // Holds the lock for at least 0.6 seconds from the crash: a car back after 0.5 waits 0.1 more,
    // a later one does not wait.
    const auto remaining = static_cast<float>(_crashTime + LockAfterCrash - Time::Now());
    Tweens::Delay(this, std::max(remaining, 0.0f), [] { SetInputLock(false); });
}

void TE_CarInputManager::Update() {
    if (TE_UiManager::Instance->CurrentGameState != TE_GameState::Game) return;
    if (Input::PointerDown() && RayIgnore) {
        if (Object* car = CarUnderPointer(*Cam)) car->Get<TE_CarController>()->Refuse();
    } else if (Input::PointerDown()) {
        if (Object* car = CarUnderPointer(*Cam)) CarIsSelected(*car->Get<TE_CarController>());
        TE_JokerManager::Instance->SetDefaultScaleJokers();
    }
    TE_JokerManager::Instance->SetClickTimer();
}

void TE_CarInputManager::CarIsSelected(TE_CarController& car) {
    // Comes before the tutorial and standing checks, so the hammer may take a car that the hand is
    // not pointing at.
    if (Mode == HitState::HammerSelect) return TE_JokerManager::Instance->HammerJoker->CarSelected(car);
    TE_TutorialManager& tutorial = *TE_TutorialManager::Instance;
    if (!car.IsStanding()) return;
    if (tutorial.Tutorial && tutorial.ClickableCar != &car) {
        car.Refuse();
        return tutorial.CarRefused();
    }
    car.Drive();
    tutorial.HandTutorialStart();
}

}  // namespace tolltown
