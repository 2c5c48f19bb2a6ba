/*
 * Unlocks the map button and lights its badge along a chain of costs. Start restores a saved
 * unlock or waits for the road level; both ways lead to ActivateMapButton, which sets the flag
 * that CheckStatesPrices needs. The next cost is kept in Prefs, so the chain goes on after a
 * restart where it stopped.
 */
#include "economy/states/map_button.h"

#include "economy/progress/level_progression_manager.h"
#include "economy/states/map_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr auto UnlockedKey = "MapButtonActive";
constexpr auto HintDismissedKey = "MapButtonTutorialCompleted";
constexpr auto NextCostKey = "LastMapWarningStateCost";

constexpr float SecondsPerCheck = 5;
constexpr float FirstCost = 500'000;
constexpr int LastCost = 52'000'000;

// The chain runs 500,000, then 4, 10, 12 and 16 million, then on in steps of 2 million. After 52
// million comes 54 million, which is above LastCost, so the checks end there.
int CostAfter(int cost) {
    switch (cost) {
        case 500'000: return 4'000'000;
        case 4'000'000: return 10'000'000;
        case 12'000'000: return 16'000'000;
        default: return cost + 2'000'000;
    }
}

Decimal TotalMoney() {
    Decimal total;
    for (const States* state : MapManager::Instance->StatesList) {
        if (state->HasUnlockedPlayerPref()) total += state->GetStateInsideMoneyAmount();
    }
    return total;
}

}  // namespace

void MapButton::Start() {
    if (IsBigMapMode()) return;
    _requiredRoadLevel = Tuning::Whole("MapButtonActivateLevel");
    RequireLevelText->Set(fmt::format("道路等级: {}", _requiredRoadLevel));
    if (Prefs::GetInt(UnlockedKey) != 0) return ActivateMapButton();
    IntersectionUpgrade::RoadUpgradedEvent.Subscribe(this, &MapButton::RoadUpgradedEventHandler);
    // The event reports new upgrades; this look a second later catches a road level that was
    // already reached.
    After(1, [this] { RoadUpgradedEventHandler(); });
}

void MapButton::RoadUpgradedEventHandler() {
    if (IsBigMapMode() || _hasActivated) return;
    if (IntersectionUpgrade::Instance->GetDrawUpgradeLevel() < _requiredRoadLevel) return;
    Prefs::SetFlag(UnlockedKey, true);
    ActivateMapButton();
}

void MapButton::ActivateMapButton() {
    _hasActivated = true;
    LockCanvas->Hide();
    Owner().Get<Button>()->Interactable = true;
    if (Prefs::GetFlag(HintDismissedKey)) return;
    // The tap hint is held back while the map hint is up, and MapButtonTutorialCompleted lets it
    // return.
    SpeedClickManager::Instance->CanShowTapTutorial = false;
    SetActive(SpeedClickManager::Instance->TapTutorial, false);
    MapButtonTutorial->Show();
    CheckStatesPrices();
}

void MapButton::MapButtonTutorialCompleted() {
    Prefs::SetFlag(HintDismissedKey, true);
    SpeedClickManager::Instance->CanShowTapTutorial = true;
    MapButtonTutorial->Hide();
}

void MapButton::Update() {
    _timer += Time::Delta();
    if (_timer <= SecondsPerCheck) return;
    _timer = 0;
    CheckStatesPrices();
}

void MapButton::CheckStatesPrices() {
    if (!_hasActivated) return;
    const int cost = ToInt(Prefs::GetFloat(NextCostKey, FirstCost));
    if (cost <= 0 || cost > LastCost || TotalMoney() <= cost) return;

    const int starLevel = LevelProgressionManager::Instance->GetLevel();
    const auto isWithinReach = [&](const StateData& state) { return state.Cost == cost && state.Level <= starLevel; };
    // If no state has exactly this cost within the player's star level, the stored cost stays, so
    // a later check can light the badge once the level has risen.
    if (std::ranges::none_of(MapManager::Instance->DefaultTable, isWithinReach)) return;

    if (!Warning->IsActive()) Tweens::Scale(Owner(), 1.1f, 0.5f).Looped(10, Loop::Yoyo).Eased(Ease::Linear);
    Warning->Show();
    // Moving on at once makes a cost light the badge a single time. The chain's costs fit a float
    // exactly, which matters because CostAfter compares whole numbers.
    Prefs::SetFloat(NextCostKey, static_cast<float>(CostAfter(cost)));
}

}  // namespace tolltown
