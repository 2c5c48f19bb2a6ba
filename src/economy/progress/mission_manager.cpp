/*
 * Hooks lead to MissionValueChange, which adds to the current mission, redraws the bar and, once
 * the target is met, claims the mission. The claim drops the mission and then runs the callback
 * given to SetMission, which may set the next mission straight away. Hooks of other kinds stop at
 * IsCounting, so calls between missions do nothing. The count-down button at the end passes its
 * figure to the manager through Multiplier.
 */
#include "economy/progress/mission_manager.h"

#include "economy/city/upgrade_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "sdk/analytics/analytics.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown {
namespace {

constexpr auto CompletedCountKey = "MissionCompleteIndex";

struct CountedMerge {
    CarTypes Kind;
    int Level;
    MissionTypes Counts;
};

// Level is that of the vehicles merged, one below the level in the mission's name: merging CAR
// vehicles of level 1 counts toward UnlockCar2.
constexpr std::array<CountedMerge, 8> CountedMerges{{{CarTypes::CAR, 1, MissionTypes::UnlockCar2},
                                                     {CarTypes::CAR, 2, MissionTypes::UnlockCar3},
                                                     {CarTypes::CAR, 3, MissionTypes::UnlockCar4},
                                                     {CarTypes::BUS, 0, MissionTypes::UnlockBus1},
                                                     {CarTypes::BUS, 1, MissionTypes::UnlockBus2},
                                                     {CarTypes::TRUCK, 0, MissionTypes::UnlockTruck1},
                                                     {CarTypes::TRUCK, 1, MissionTypes::UnlockTruck2},
                                                     {CarTypes::TRUCK, 2, MissionTypes::UnlockTruck3}}};

}  // namespace

bool MissionManager::IsCounting(MissionTypes kind) const {
    return MissionsActive && _currentMission && _currentMission->MissionType == kind;
}

void MissionManager::Count(MissionTypes kind) {
    if (IsCounting(kind)) MissionValueChange(1);
}

void MissionManager::OnMoneyGained(const Decimal& amount) {
    if (IsCounting(MissionTypes::GainMoney)) MissionValueChange(amount.ToFloat());
}

void MissionManager::OnCarsUnlocked(int carLevel, CarTypes carType) {
    for (const CountedMerge& merge : CountedMerges) {
        if (merge.Kind == carType && merge.Level == carLevel) Count(merge.Counts);
    }
}

void MissionManager::OnReachXIncomeInSeconds(float amount) {
    if (!IsCounting(MissionTypes::ReachXIncomeInSeconds)) return;
    // This kind reports a whole amount, not a step, so the value is overwritten, and the change of
    // 0 just redraws the bar and tests the target.
    _currentMission->CurrentValue = amount;
    MissionValueChange(0);
}

void MissionManager::SetMission(std::shared_ptr<Mission> mission, int index, Action onMissionCompleted) {
    // While missions are off, the callback is neither kept nor run. The mission must not be null,
    // since showing the panel reads through it.
    if (!MissionsActive) return;
    _currentMission = std::move(mission);
    _onMissionCompleted = std::move(onMissionCompleted);
    ShowMissionPanel(index == 0 && UpgradeManager::Instance->CityName.empty());
    MissionValueChange(0);
}

void MissionManager::MissionValueChange(float change) {
    if (!_currentMission) return;
    _currentMission->CurrentValue += change;
    RefreshBar();
    if (_currentMission->CurrentValue < _currentMission->TargetValue) return;
    // Counted before the claim, because the claim's callback can set a mission that completes at
    // once and is counted in a nested call.
    Analytics::LogAnythingLevel("任务", Prefs::AddInt(CompletedCountKey, 1));
    ClaimMissionRewards();
}

void MissionManager::ClaimMissionRewards() {
    // The plain claim goes back to 1, so that a figure left by MissionCountDownButton does not
    // carry over; ClaimMissionRewardsMultiplier skips this step.
    Multiplier = 1;
    OnMissionCompleted();
}

void MissionManager::OnMissionCompleted() {
    // Mission and callback are both cleared before the call, as the callback may go through
    // SetMission; clearing them afterwards would wipe out the mission just set.
    _currentMission.reset();
    if (const Action completed = std::exchange(_onMissionCompleted, {})) completed();
}

void MissionManager::MissionsOver() {
    _currentMission.reset();
    _onMissionCompleted = {};
    HideMissionPanel();
}

void MissionManager::RefreshBar() {
    const Mission& mission = *_currentMission;
    MissionFiller->FillAmount = Clamp01(mission.CurrentValue / mission.TargetValue);
    MissionFillerText->Set(ShortMoney(mission.CurrentValue) + "/" + ShortMoney(mission.TargetValue));
}

void MissionManager::ShowMissionPanel(bool isFirst) {
    constexpr float GrowSeconds = 1;
    MissionImage->Set(_currentMission->Icon);
    MissionText->Set(_currentMission->MissionText);
    // Read here, after the saved tuning values have come in, so that a mission pays what its panel shows.
    _currentMission->MissionXPReward = Tuning::Value("XpMissions");
    MissionXPRewardText->Set(FormatFixed(_currentMission->MissionXPReward, 0));
    MissionCompleteTitle->SetActive(isFirst);

    const Object& start = isFirst ? *MissionFirstShowTransform : *MissionShowTransform;
    Object& card = MissionPanel->Child(0);
    Tweens::Kill(card);
    card.SetLocalScale(0).SetLocalPosition(start.LocalPosition());
    MissionPanel->Show();

    // The card grows for 1 second, then settles at scale 1 while it moves to its resting place: 2
    // seconds in all for the first mission, 1.5 for later ones.
    const float settleSeconds = isFirst ? 1 : 0.5f;
    Tweens::Scale(card, start.LocalScale(), GrowSeconds);
    Tweens::Scale(card, 1, settleSeconds).Delayed(GrowSeconds);
    Tweens::LocalMove(card, MissionNormalTransform->LocalPosition(), settleSeconds)
        .Delayed(GrowSeconds)
        .Then([title = MissionCompleteTitle] { title->Hide(); });
}

void MissionManager::HideMissionPanel() {
    Object& card = MissionPanel->Child(0);
    Tweens::Kill(card);
    Tweens::Scale(card, 0, 0.5f).Then([panel = MissionPanel] { panel->Hide(); });
}

void MissionCountDownButton::OnEnable() {
    Counting = true;
    _multiplier = MultiplierStart;
}

void MissionCountDownButton::Update() {
    constexpr float Lowest = 2;
    if (!Counting || !Owner().Get<Button>()->Interactable) return;
    _multiplier -= Time::Delta();
    // With a start of 5 and the lowest at 2, a multiplier of 3.5 fills half the bar.
    // MultiplierStart has to stay above 2 for this range to make sense.
    Filler->FillAmount = (_multiplier - Lowest) / (MultiplierStart - Lowest);
    CounterText->Set("x" + FormatFixed(_multiplier, 0));
    if (_multiplier <= Lowest) Owner().Hide();
}

void MissionCountDownButton::Click() {
    Counting = false;
    MissionManager::Instance->Multiplier = std::trunc(_multiplier);
    Owner().Hide();
}

}  // namespace tolltown
