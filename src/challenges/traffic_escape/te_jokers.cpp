/*
 * Keeps the counts of the two jokers and carries out their effects. A button click takes one from
 * the count and calls the joker's Use: the hint lights a car at once, while the hammer switches
 * input to choosing and waits for CarSelected. The strike then runs as a timed sequence under the
 * input lock. The manager loads and saves both counts and runs the idle pulse, fed each frame by
 * the car input.
 */
#include "challenges/traffic_escape/te_jokers.h"

#include "challenges/traffic_escape/challenge_te_manager.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_level.h"
#include "challenges/traffic_escape/te_panels.h"
#include "challenges/traffic_escape/te_tutorials.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr float IdleSecondsToPulse = 8;
constexpr float PulseScale = 1.05f;
constexpr float PulseSeconds = 0.5f;

constexpr Vec3 HammerHome{-10, 0, -11};
constexpr float FlightSeconds = 0.4f;
constexpr float SwingSeconds = 0.2f;
constexpr float StaySeconds = 1;
constexpr float ReturnSeconds = 0.3f;

}  // namespace

void TE_JokerBase::StartSetJokerAmount() {
    SetJokerAmount(std::max(Prefs::GetInt(_amountKey), 0));
}

void TE_JokerBase::SaveJokerAmount() const {
    Prefs::SetInt(_amountKey, JokerAmount);
}

void TE_JokerBase::IncreaseJokerAmount(int amount) {
    SetJokerAmount(SaturatingAdd(JokerAmount, amount));
    // Writes the whole count, so earlier unsaved spending is stored along with the gain: 3 stored,
    // 1 used and 1 gained leaves 3.
    SaveJokerAmount();
}

void TE_JokerBase::OnButtonClick() {
    if (TE_CarInputManager::Instance->RayIgnore || !IsReady()) return;
    // Runs before Use, because reaching 0 may show the video button, which the hammer's Use then
    // has to hide.
    SetJokerAmount(JokerAmount - 1);
    Use();
}

// An empty joker shows one of two things: the reach image before its introduction, the video
// button after it. The button cannot be clicked at 0, which keeps OnButtonClick from going
// negative.
void TE_JokerBase::SetJokerAmount(int amount) {
    const bool introduced = Prefs::GetFlag(ShowedPlayerPrefName);
    JokerAmount = amount;
    JokerAmountText->Set(std::to_string(amount));
    MyButton->Interactable = amount > 0;
    ActiveImage->SetActive(amount > 0);
    ReachImage->SetActive(amount == 0 && !introduced);
    MyRewardedButton->SetActive(amount == 0 && introduced);
}

bool TE_HammerJoker::IsReady() const {
    return TE_CarInputManager::Instance->Mode != HitState::HammerSelect;
}

void TE_HammerJoker::Use() {
    BottomHammerInfo->Show();
    MyRewardedButton->Hide();  // The bar lies over it, and over the tray.
    TE_CarInputManager::Instance->Mode = HitState::HammerSelect;
}

// Also run at each level start, to clear a choice left open on the board before.
void TE_HammerJoker::StopChoosing() {
    BottomHammerInfo->Hide();
    SetJokerAmount(JokerAmount);  // Which offers the video again when none is left.
    TE_CarInputManager::Instance->Mode = HitState::NormalSelect;
}

void TE_HammerJoker::BottomHammerInfoExitButton() {
    StopChoosing();
    IncreaseJokerAmount(1);
}

void TE_HammerJoker::CarSelected(TE_CarController& car) {
    StopChoosing();
    // Locked until the hammer has flown home, so no car can be sent off and no joker used during
    // the strike.
    TE_CarInputManager::Instance->RayIgnore = true;
    TE_LevelCreator::Instance->LevelParent().Spawn("Hammer", HammerPrefab).Get<TE_HammerController>()->Strike(car);
    Challenge_TE_Manager::Instance->ReportEvent("HammerUsed");
}

void TE_HintJoker::Use() {
    TE_CarController* car = TE_LevelController::Instance->FindCarThatCanFinishRoad();
    if (!car) return;
    car->HintParticle->Show();
    Challenge_TE_Manager::Instance->ReportEvent("HintUsed");
}

void TE_HammerController::Strike(TE_CarController& car) {
    Object& hammer = Owner();
    hammer.SetLocalPosition(HammerHome).LookAt(car.Owner().Position());
    // Flight ends at 0.4 seconds, the hit lands at 0.6, the hammer stays until 1.4 and is home at
    // 1.7, when input opens again.
    Sequence(hammer)
        .Append(Tweens::Move(hammer, car.Owner().Position(), FlightSeconds))
        .Call([this] { HammerAnimator->SetBool("Anim", true); })
        .Pause(SwingSeconds)
        .Call([this, struck = Ref(car)] {
            // Spends no move, and wins the level if this was the last car.
            TE_LevelController::Instance->RemoveCar(*struck);
            Particle->Play();
            TE_CameraController::Instance->Shake();
            TE_TutorialManager::Instance->HandTutorialStart();
        })
        .Pause(StaySeconds - SwingSeconds)
        .Append(Tweens::LocalMove(hammer, HammerHome, ReturnSeconds))
        .Call([&hammer] {
            TE_CarInputManager::Instance->RayIgnore = false;
            hammer.Destroy();
        });
}

void TE_JokerManager::LoadJokerAmounts() {
    for (TE_JokerBase* joker : Jokers()) joker->StartSetJokerAmount();
}

void TE_JokerManager::SaveJokerAmounts() {
    for (TE_JokerBase* joker : Jokers()) joker->SaveJokerAmount();
}

void TE_JokerManager::SetClickTimer() {
    // Once pulsing, counting stops until a tap resets it; otherwise the tweens would be restarted
    // every frame.
    if (_scaledAnim) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime <= IdleSecondsToPulse) return;
    _scaledAnim = true;
    for (TE_JokerBase* joker : Jokers()) {
        Tweens::Kill(joker->Owner());
        Tweens::Scale(joker->Owner(), PulseScale, PulseSeconds).Looped(Tween::Forever, Loop::Yoyo);
    }
}

void TE_JokerManager::SetDefaultScaleJokers() {
    _elapsedTime = 0;
    if (!std::exchange(_scaledAnim, false)) return;
    for (TE_JokerBase* joker : Jokers()) {
        // The pulse loops forever, so it has to be killed before the button can settle at its
        // normal size.
        Tweens::Kill(joker->Owner());
        Tweens::Scale(joker->Owner(), 1, PulseSeconds);
    }
}

}  // namespace tolltown
