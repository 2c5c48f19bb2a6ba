/*
 * Gives every listed toll gate a second gate for a limited time and shows the time left on a
 * badge. ActivateDoubleGates and DisableDoubleGates set the flag, and ApplyToGates brings the
 * gates in line with it, also after a change of city. Update counts down only a boost that the
 * shop does not drive.
 */
#include "economy/boosters/double_gates_controller.h"

#include "economy/city/upgrade_manager.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "shell/state/game_state_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {

void PulseGate(Object& gate) {
    // Added to the scale, not multiplied: a height of 1 stretches to 1.25.
    constexpr Vec3 Stretch{0, GatePulseStretch, 0};
    Tweens::Complete(gate);  // Or a pulse that is under way would leave the gate taller.
    Tweens::Scale(gate, gate.LocalScale() + Stretch, 0.5f).Looped(10, Loop::Yoyo).Eased(Ease::Linear);
}

void MoneyCollectors::ActivateDoubleGates() {
    if (IsExtra) return;
    DoubleGates->Show();
    PulseGate(*DoubleGates);
}

void MoneyCollectors::DisableDoubleGates() {
    if (!IsExtra) DoubleGates->Hide();
}

void DoubleGatesController::OnCreate() {
    // A change of state puts the map back as it was built, without second gates.
    UpgradeManager::Instance->OnCityChangeEvent.Subscribe(this, &DoubleGatesController::ApplyToGates);
}

void DoubleGatesController::ActivateDoubleGates() {
    _doubleGatesActive = true;
    _timer = RewardedSeconds;
    // A shop boost keeps its own ActiveTime; otherwise the badge would measure its time against 45
    // seconds.
    if (!IAPDoubleGatesActive) ActiveTime = RewardedSeconds;
    SetText(_timer, ActiveTime);
    ApplyToGates();
}

void DoubleGatesController::DisableDoubleGates() {
    _doubleGatesActive = false;
    SetActive(DoubleGatesTimerCanvas, false);
    ApplyToGates();
}

void DoubleGatesController::ApplyToGates() {
    for (MoneyCollectors* gate : MoneyCollectorsList) {
        // Entries can be empty, so each is checked before it is used.
        if (gate) _doubleGatesActive ? gate->ActivateDoubleGates() : gate->DisableDoubleGates();
    }
}

void DoubleGatesController::Update() {
    if (!_doubleGatesActive || IAPDoubleGatesActive) return;
    // The boost's time stands still during a pause or a challenge.
    if (IsGamePaused() || TrafficManager::Instance->ChallengeActive) return;
    _timer -= Time::Delta();
    if (_timer <= 0) return DisableDoubleGates();
    SetText(_timer, ActiveTime);
}

void DoubleGatesController::IAPSetTimerText(float value, int totalTime) {
    SetText(value, static_cast<float>(totalTime));
}

void DoubleGatesController::SetText(float left, float total) {
    SetActive(DoubleGatesTimerCanvas, true);
    if (DoubleGatesTimerText) DoubleGatesTimerText->Set(FormatFixed(left, 0));
    // With 9 of 45 seconds left the badge is filled to 0.2; a total of 0 gives an empty badge, not
    // a division by zero.
    if (DoubleGatesFiller) DoubleGatesFiller->FillAmount = total > 0 ? left / total : 0;
}

void DoubleGatesController::FindMoneyCollectors(Object& citiesParent) {
    // Adds to the list without clearing it, so several parents can be searched in turn.
    for (MoneyCollectors* gate : citiesParent.GetAllInChildren<MoneyCollectors>()) {
        if (!gate->IsExtra) MoneyCollectorsList.emplace_back(gate);
    }
}

}  // namespace tolltown
