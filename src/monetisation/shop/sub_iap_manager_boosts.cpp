/*
 * Grants, resumes and counts down the three timed boosts. A grant marks its TimedBoost as bought,
 * adds the seconds and hands over to the matching Set method, which resumes it and, for auto click
 * and double gates, tells the traffic side. Update then feeds frame time to the running ones until
 * they run out. What is left of the older combined boost flows in through CheckOldIAP.
 */
#include "economy/boosters/double_gates_controller.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/state/game_state_manager.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {

void SubIAPManager::GrantAutoClick(int seconds) {
    // The mark comes first, as SetAutoClick returns at once for a boost that is not bought.
    _autoClick.SetBought(true);
    _autoClick.AddSeconds(seconds);
    SetAutoClick();
}

void SubIAPManager::GrantDoubleGates(int seconds) {
    _doubleGates.SetBought(true);
    _doubleGates.AddSeconds(seconds);
    SetDoubleGates();
}

void SubIAPManager::GrantIncome(int seconds) {
    _income.SetBought(true);
    _income.AddSeconds(seconds);
    SetIncome();
}

void SubIAPManager::SetAutoClick() {
    if (!_autoClick.IsBought()) return;
    // Comes before Resume and Total, so that seconds moved over from the older boost are included.
    CheckOldIAP();
    _autoClick.Resume();
    SpeedClickManager::Instance->ChangeAutoClickTime(static_cast<float>(_autoClick.Total()));
    SpeedClickManager::Instance->IAPAutoClickActive = true;
}

void SubIAPManager::SetDoubleGates() {
    if (!_doubleGates.IsBought()) return;
    CheckOldIAP();
    _doubleGates.Resume();
    DoubleGatesController& gates = *DoubleGatesController::Instance;
    gates.ChangeActiveTime(static_cast<float>(_doubleGates.Total()));
    gates.IAPDoubleGatesActive = true;
    gates.ActivateDoubleGates();
}

void SubIAPManager::SetIncome() {
    // No look at the older shop here, since its boost has no income part.
    if (_income.IsBought()) _income.Resume();
}

void SubIAPManager::ResumeTrafficBoosts() {
    SetAutoClick();
    SetDoubleGates();
}

bool SubIAPManager::CheckOldIAP() {
    IAPManager& older = *IAPManager::Instance;
    if (!older.GetSet3Bought()) return false;
    // Must be cleared before the grants: they reach CheckOldIAP again through the Set methods, and
    // a flag still set would make that recursion endless.
    older.SetSet3Bought(false);
    older.StopTimer();
    GrantDoubleGates(older.GetRemainingTime());
    GrantAutoClick(older.GetRemainingTime());
    return true;
}

void SubIAPManager::Update() {
    if (IsGamePaused() || (Map && Map->IsActive()) || TrafficManager::Instance->ChallengeActive) return;
    if (_autoClick.IsCounting()) CountAutoClick();
    if (_doubleGates.IsCounting()) CountDoubleGates();
    if (_income.IsCounting()) CountIncome();
}

void SubIAPManager::CountAutoClick() {
    SpeedClickManager& tempo = *SpeedClickManager::Instance;
    tempo.IAPAutoClickActive = _autoClick.Count(Time::Delta());
    AutoClickLook.SetGold(_autoClick.IsCounting());
    // Update lets in only running boosts, so this happens once, in the frame in which the time
    // runs out.
    if (!_autoClick.IsCounting()) return tempo.IAPStopAutoClick();
    tempo.IAPSetAutoClickTimerText(_autoClick.Remaining(), _autoClick.Total());
}

void SubIAPManager::CountDoubleGates() {
    DoubleGatesController& gates = *DoubleGatesController::Instance;
    gates.IAPDoubleGatesActive = _doubleGates.Count(Time::Delta());
    DoubleGatesLook.SetGold(_doubleGates.IsCounting());
    if (!_doubleGates.IsCounting()) return gates.DisableDoubleGates();
    gates.IAPSetTimerText(_doubleGates.Remaining(), _doubleGates.Total());
}

void SubIAPManager::CountIncome() {
    IncomeBoost->SetActive(_income.Count(Time::Delta()));
    IncomeTimerText->Set(FormatFixed(_income.Remaining(), 0));
    // With 30 of 120 seconds left the bar is filled to 0.25.
    IncomeFiller->FillAmount = InverseLerp(0, static_cast<float>(_income.Total()), _income.Remaining());
}

}  // namespace tolltown
