// The car-mechanic game: unscrew the broken wheel, and screw the spare wheel on in its place.
#pragma once

#include "engine/core/event.h"
#include "traffic/encounters/fix_it/fix_it_game.h"

namespace tolltown {

class MinGameCarMechanicScrew;
class MinGameCarMechanicWheel;

/// Shown by MiniGamesManager. Its pieces find it through Instance.
class MiniGameCarMechanicController : public Manager<MiniGameCarMechanicController, FixItGame> {
public:
    enum class CarMechanicStates { ChangeWheel, TurnScrews };

    Event<> CarMechanicStateChangedEvent;
    CarMechanicStates CarMechanicState = CarMechanicStates::TurnScrews;

    void ChangeState(CarMechanicStates state);
    void MiniGameOver() { Won(); }

    void OnEnable() override;

protected:
    int HintState() const override;
    Object* HintTarget() const override;
    /// The middle of the target's wheel: the hand points at a screw from outside the ring.
    std::optional<Vec3> HintComesFrom(const Object& target) const override;
};

/// A screw of one of the two wheels. A press turns it out of the broken wheel, or into the spare one, once.
class MinGameCarMechanicScrew : public Component {
public:
    bool ConnectedToWheel = false;  ///< It holds the broken wheel, and is to be taken out.
    bool Completed = false;
    Ref<MinGameCarMechanicWheel> Wheel;
    Ref<Animator> DGAnim;

    bool IsTurning() const { return _turning; }

    void Start() override;
    void OnDisable() override;
    void OnPress() override;

private:
    static constexpr float TurnSeconds = 1;
    static constexpr float UnscrewedAngle = 1500;
    static constexpr float UnscrewedOffset = -0.1f;
    static constexpr float WheelCheckDelay = 0.25f;

    void OnStateChanged();
    void Turn();
    void Unscrewed();
    void Screwed();

    bool _turning = false;
};

/// One of the two wheels. The broken one leaves once its screws are out, and the spare one takes its place.
class MinGameCarMechanicWheel : public Component {
public:
    Ref<MinGameCarMechanicWheel> OtherWheel;
    bool Broken = false;
    bool Completed = false;
    Ref<Object> MoveTarget;
    std::vector<Ref<MinGameCarMechanicScrew>> Screws;
    Ref<Animator> DGAnim;

    void CheckCompletion();

    void Start() override;
    void OnDisable() override;

private:
    static constexpr float MoveSeconds = 1;

    bool AllScrewsCompleted() const;
    void MoveToTarget(Action done);
    void OnStateChanged();

    bool _moving = false;
};

}  // namespace tolltown
