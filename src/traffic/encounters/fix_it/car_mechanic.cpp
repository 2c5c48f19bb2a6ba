/*
 * Plays the wheel change through screws and wheels that report to each other. A press turns a
 * screw; when the turn ends, the screw marks itself completed and asks its wheel to check the
 * whole set. A full set on the broken wheel sends both wheels to their targets, and a full set on
 * the other wins the game. The controller holds the state that gates presses, and derives the hint
 * from the pieces' own flags on each query.
 */
#include "traffic/encounters/fix_it/car_mechanic.h"

#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"

namespace tolltown {
namespace {

MiniGameCarMechanicController& Game() {
    return *MiniGameCarMechanicController::Instance;
}

bool IsTurningScrews() {
    return Game().CarMechanicState == MiniGameCarMechanicController::CarMechanicStates::TurnScrews;
}

}  // namespace

void MiniGameCarMechanicController::OnEnable() {
    CarMechanicState = CarMechanicStates::TurnScrews;
    Show();
}

void MiniGameCarMechanicController::ChangeState(CarMechanicStates state) {
    // The state is set before the event fires, because the listeners take no argument and read it
    // from the controller.
    CarMechanicState = state;
    CarMechanicStateChangedEvent.Fire();
}

int MiniGameCarMechanicController::HintState() const {
    const auto wheels = _gameElements ? _gameElements->GetAllInChildren<MinGameCarMechanicWheel>()
                                      : std::vector<Ref<MinGameCarMechanicWheel>>{};
    // Looks at the screws and not at the wheel's Completed, so the hint moves on as soon as the
    // last screw is out, without the delay before the wheel's own check. A broken wheel with an
    // empty screw list counts as off.
    const bool brokenOff = std::ranges::any_of(wheels, [](const Ref<MinGameCarMechanicWheel>& wheel) {
        return wheel->Broken && std::ranges::all_of(wheel->Screws, [](const auto& screw) { return screw->Completed; });
    });
    return brokenOff ? 1 : 0;
}

Object* MiniGameCarMechanicController::HintTarget() const {
    if (!_gameElements) return nullptr;
    // The broken wheel's screws first, then the spare's: the order in which the game makes sense. While the last of
    // the first are turning, nothing is to be pressed.
    const auto screws = _gameElements->GetAllInChildren<MinGameCarMechanicScrew>();
    for (const bool broken : {true, false}) {
        // With three of four broken-wheel screws done and the last one turning, this pass finds
        // nothing to press but sets waiting, so the hint pauses instead of jumping ahead to the
        // spare's screws.
        bool waiting = false;
        for (const Ref<MinGameCarMechanicScrew>& screw : screws) {
            if (screw->ConnectedToWheel != broken || screw->Completed) continue;
            if (!screw->IsTurning()) return &screw->Owner();
            waiting = true;
        }
        if (waiting) return nullptr;
    }
    return nullptr;
}

std::optional<Vec3> MiniGameCarMechanicController::HintComesFrom(const Object& target) const {
    return target.Parent() ? std::optional(target.Parent()->Position()) : std::nullopt;
}

void MinGameCarMechanicScrew::Start() {
    Game().CarMechanicStateChangedEvent.Subscribe(this, &MinGameCarMechanicScrew::OnStateChanged);
}

void MinGameCarMechanicScrew::OnDisable() {
    // Game() dereferences Instance, so a piece that is disabled after the controller has gone must
    // not call it.
    if (MiniGameCarMechanicController::Instance) Game().CarMechanicStateChangedEvent.Unsubscribe(this);
}

void MinGameCarMechanicScrew::OnStateChanged() {
    PlayPieceAnimation(DGAnim, IsTurningScrews());
}

void MinGameCarMechanicScrew::OnPress() {
    // A screw that is already turning must not start a second turn, which would report it done twice.
    if (Completed || _turning || !IsTurningScrews()) return;
    Turn();
}

void MinGameCarMechanicScrew::Turn() {
    _turning = true;
    PlayPieceAnimation(DGAnim, false);
    // 1500 degrees is a little over four full turns, positive on the way out and negative on the
    // way in. A screw going in ends at local x 0, one coming out at -0.1.
    const float angle = ConnectedToWheel ? UnscrewedAngle : -UnscrewedAngle;
    const float offset = ConnectedToWheel ? UnscrewedOffset : 0;
    Tweens::LocalRotate(Owner(), Euler(angle, 0, 0), TurnSeconds);
    // The completion hangs on the move alone; the rotation takes the same time, so both are over
    // by then.
    Tweens::LocalMoveAxis(Owner(), 0, offset, TurnSeconds).Then([this] {
        if (ConnectedToWheel) {
            Unscrewed();
        } else {
            Screwed();
        }
    });
}

void MinGameCarMechanicScrew::Unscrewed() {
    _turning = false;
    Completed = true;
    // Moves the screw up to its grandparent, so that it no longer follows its old parent when that
    // moves away.
    if (Object* parent = Owner().Parent(); parent && parent->Parent()) Owner().SetParent(*parent->Parent());
    Owner().Add<RigidBody>();
    // Screws that finish at 1.0 and 1.1 seconds check at 1.25 and 1.35. The first check already
    // finds both completed and starts the wheel; the second stops at the guard in
    // CheckCompletion().
    AfterUnscaled(WheelCheckDelay, [this] {
        if (Wheel) Wheel->CheckCompletion();
    });
}

void MinGameCarMechanicScrew::Screwed() {
    _turning = false;
    Completed = true;
    if (Wheel) Wheel->CheckCompletion();
}

void MinGameCarMechanicWheel::Start() {
    Game().CarMechanicStateChangedEvent.Subscribe(this, &MinGameCarMechanicWheel::OnStateChanged);
    PlayPieceAnimation(DGAnim, false);
}

void MinGameCarMechanicWheel::OnDisable() {
    if (MiniGameCarMechanicController::Instance) Game().CarMechanicStateChangedEvent.Unsubscribe(this);
}

void MinGameCarMechanicWheel::OnStateChanged() {
    PlayPieceAnimation(DGAnim,
                       Game().CarMechanicState == MiniGameCarMechanicController::CarMechanicStates::ChangeWheel);
}

bool MinGameCarMechanicWheel::AllScrewsCompleted() const {
    return std::ranges::all_of(Screws, [](const Ref<MinGameCarMechanicScrew>& screw) { return screw->Completed; });
}

void MinGameCarMechanicWheel::MoveToTarget(Action done) {
    // Without a target the wheel stays put, but the follow-up still runs, at once. An empty action
    // is allowed, and the spare wheel is sent off with one.
    if (!MoveTarget) return done ? done() : void();
    _moving = true;
    Tweens::Move(Owner(), MoveTarget->Position(), MoveSeconds);
    Tweens::Rotate(Owner(), MoveTarget->Rotation(), MoveSeconds).Then([this, done = std::move(done)] {
        _moving = false;
        if (done) done();
    });
}

void MinGameCarMechanicWheel::CheckCompletion() {
    if (!AllScrewsCompleted()) return;
    if (!Broken) return Game().MiniGameOver();
    if (_moving || Completed) return;
    // Set before the move starts, so that a later check cannot send the wheels off again.
    Completed = true;
    MoveToTarget([] { Game().CarMechanicState = MiniGameCarMechanicController::CarMechanicStates::TurnScrews; });
    if (OtherWheel) OtherWheel->MoveToTarget({});
}

}  // namespace tolltown
