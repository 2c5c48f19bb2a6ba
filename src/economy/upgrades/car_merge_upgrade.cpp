/*
 * Carries out a merge in two steps: ClearCars takes three vehicles off the owned list at once, and
 * FinishOldestMerge adds the one they become when the delay is over. In between the merge waits in
 * _running, where SaveUpgrade counts its result in advance and SettleMerges can end it early.
 * Update keeps the button in step with the owned cars. The first merge of a kind and level may
 * open a panel, and purchases are refused until FirsTimeMergedPanelClosed is called.
 */
#include "economy/upgrades/car_merge_upgrade.h"

#include "economy/city/owned_vehicles.h"
#include "economy/city/upgrade_manager.h"
#include "economy/garage/first_merge_panel.h"
#include "economy/progress/mission_manager.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/road_merge.h"
#include "engine/storage/prefs.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr auto FirstCityLevelKey = "CarMergeUpgradeLevel";
constexpr auto FirstStateLevelKey = "BigMapCarMergeUpgradeLevel";
constexpr float MergeSeconds = 1.1f;
constexpr auto GarageOpenedKey = "GarageOpened";

/// The highest level of that kind with enough vehicles. The top level never merges.
std::optional<int> MergeableLevel(CarTypes kind) {
    const std::vector<int>& owned = UpgradeManager::Instance->Owned(kind);
    // The search starts one below the top level, so the next level up exists for any result.
    // Counts of 4, 3 and 1 give level 1, although level 0 has enough too. The size is made signed
    // first, so an empty list starts at -2 and the loop does not run.
    for (int level = static_cast<int>(owned.size()) - 2; level >= 0; --level) {
        if (owned[level] >= CarMergeUpgrade::CarAmountForMerge) return level;
    }
    return std::nullopt;
}

void AddOwned(CarTypes kind, int level, int change) {
    int& owned = UpgradeManager::Instance->Owned(kind).at(level);
    owned = SaturatingAdd(owned, change);
}

/// The hint at the vehicle panel comes with the purchase that leaves these levels.
bool IsFingerDue() {
    int stateLevel = Prefs::GetInt(FirstStateLevelKey, 1);
    return Prefs::GetInt(FirstCityLevelKey, 1) == 7 || stateLevel == 3 || stateLevel == 7;
}

}  // namespace

const TieredUpgrade::Traits CarMergeUpgrade::Description = {.LevelKey = FirstCityLevelKey,
                                                            .TuningFamily = "CarMerge",
                                                            .SingleCityBasePrice = 50,
                                                            .SingleCityMultipliers = {1.25f, 1.1f, 1.05f, 1.05f},
                                                            .SingleCityTierLevels = {5, 20, 50},
                                                            .CityEvent = "car_merged",
                                                            .StateEvent = "Upgrade_Car_Merge",
                                                            .LoggedEvent = "合并汽车升级"};

CarMergeUpgrade::CarMergeUpgrade() {
    Kind = Description;
}

void CarMergeUpgrade::Reload() {
    // Forgetting the last merge keeps RewardedGetCar and the closing of the panel from acting on a
    // merge made before the reload.
    _lastMerge.reset();
    if (UpgradeManager::Instance->ActivateMergeSystem) TieredUpgrade::Reload();
}

void CarMergeUpgrade::Update() {
    CheckMaxLevel();
}

bool CarMergeUpgrade::AreThereEnoughCarsForMerge() const {
    return UpgradeManager::Instance->ActivateMergeSystem && MergeableLevel(CarTypes::CAR);
}

void CarMergeUpgrade::CheckMaxLevel() {
    bool possible = AreThereEnoughCarsForMerge();
    // This runs every frame, so it goes on only when the button's state differs from what the
    // owned cars allow.
    if (possible == BuyButton->Owner().IsActive()) return;
    BuyButton->Owner().SetActive(possible);
    SetActive(EmptySlot, !possible);
    SetLocked(!possible);
}

void CarMergeUpgrade::RaiseLevel() {
    // The finger test and the merge both come before the base class raises the level, so they work
    // with the level that the purchase leaves.
    if (IsFingerDue()) ShowCarWindowFinger();
    if (UpgradeManager::Instance->ActivateMergeSystem) MergeCars();
    TieredUpgrade::RaiseLevel();
    MissionManager::Instance->OnCarsMerged();
}

void CarMergeUpgrade::MergeCars() {
    for (CarTypes kind : {CarTypes::BUS, CarTypes::TRUCK, CarTypes::CAR}) {
        if (std::optional<int> level = MergeableLevel(kind)) {
            ClearCars({kind, *level});
            // One purchase merges one group of three, even when several kinds have enough.
            break;
        }
    }
    CarSpawnUpgrade::Instance->CheckMaxLevel();
    CheckMaxLevel();
}

void CarMergeUpgrade::ClearCars(Merge merge) {
    _lastMerge = merge;
    CheckForMergedFirstTime(merge);
    // The three leave the list before the delay, so that another purchase meanwhile cannot merge
    // them again. Counts of 5 and 0 become 2 and 0 now, and 2 and 1 when the merge ends.
    AddOwned(merge.Kind, merge.CarLevel, -CarAmountForMerge);

    std::vector<Ref<CarController>> picked = RoadMerge::Pick(merge.Kind, merge.CarLevel, CarAmountForMerge);
    // With no vehicles picked on the road there is nothing to wait for, so the result is added at
    // once.
    if (picked.empty()) {
        AddOwned(merge.Kind, merge.CarLevel + 1, 1);
        return;
    }
    _canShowFirstMerge = picked.front()->CurrentCity == UpgradeManager::Instance->FocusedCity();
    RoadMerge::Begin(picked);
    _running.push_back({merge, picked.front()});
    After(
        MergeSeconds, [this] { FinishOldestMerge(); }, MergeCall);
}

void CarMergeUpgrade::FinishOldestMerge() {
    // Every merge waits equally long, so the call that comes due belongs to the oldest one.
    auto [merge, kept] = _running.front();
    // The merge must leave the list before SaveUpgrade below, which adds the result of each merge
    // still in it; otherwise this one would be saved twice.
    _running.pop_front();
    // The kept vehicle may be gone by now; the owned result is added all the same.
    if (kept) RoadMerge::Finish(*kept);
    AddOwned(merge.Kind, merge.CarLevel + 1, 1);
    SaveUpgrade();
    SpeedClickManager::Instance->SetToSlowSpeed();
}

void CarMergeUpgrade::SettleMerges() {
    // The pending calls go first, as each would otherwise take the front of a list that the loop
    // has emptied.
    CancelCalls(MergeCall);
    while (!_running.empty()) FinishOldestMerge();
}

void CarMergeUpgrade::CheckForMergedFirstTime(Merge merge) {
    // Away from the focused city, and in a state's first merge after a start, there is no popup; but the merge still
    // counts toward a mission, or a mission of a vehicle's level could wait for ever in a state of many cities.
    if (IsBigMapMode() && !_canShowFirstMerge)
        return MissionManager::Instance->OnCarsUnlocked(merge.CarLevel, merge.Kind);
    const UpgradeManager& cities = *UpgradeManager::Instance;
    std::string kind(RoadMerge::KindName(merge.Kind));
    std::string key = fmt::format(
        "{}{}{}MergedFirstTime", IsBigMapMode() ? cities.FocusedCity()->CityID : cities.CityName, kind, merge.CarLevel);
    // A kind and level merged before in this city opens no panel, so the mission is credited here.
    // For a first merge the credit waits until the panel closes.
    if (Prefs::GetInt(key) != 0) {
        MissionManager::Instance->OnCarsUnlocked(merge.CarLevel, merge.Kind);
        return;
    }

    Prefs::SetFlag(key, true);
    // This makes Refuses turn purchases away, so _lastMerge still names the merge on show when the
    // panel closes.
    _carMergedFirstTime = true;
    RewardedAdsIntervalManager::Instance->IntervalActive = false;
    FirstMergePanel::Instance->CarMergedForFirstTime(merge.CarLevel, merge.Kind);
    for (char& letter : kind) letter = static_cast<char>(std::tolower(letter));
    // The saved key carries the level that was merged, the event the level that was made: merging
    // level 2 stores 2 and reports 3.
    SDKManager::Instance->SendCustomEventLevelAsValue(fmt::format("{}{}_unlocked", kind, merge.CarLevel + 1), Level);
}

void CarMergeUpgrade::FirsTimeMergedPanelClosed() {
    _carMergedFirstTime = false;
    RewardedAdsIntervalManager::Instance->IntervalActive = true;
    // This is the credit that CheckForMergedFirstTime held back when it opened the panel.
    if (_lastMerge) MissionManager::Instance->OnCarsUnlocked(_lastMerge->CarLevel, _lastMerge->Kind);
    if (!IsBigMapMode() && Prefs::GetInt(FirstCityLevelKey, 1) == 2) ShowCarWindowFinger();
}

void CarMergeUpgrade::RewardedGetCar() {
    // Without a merge since the last reload there is no level to give, and nothing happens.
    if (!_lastMerge) return;
    AddOwned(_lastMerge->Kind, _lastMerge->CarLevel + 1, 1);
    SaveUpgrade();
}

void CarMergeUpgrade::ShowCarWindowFinger() {
    Log::Info("ShowCarWindowFinger");
    SetActive(CarWindowFinger, !Prefs::GetFlag(GarageOpenedKey));
}

void CarMergeUpgrade::GarageOpened() {
    Prefs::SetFlag(GarageOpenedKey, true);
    SetActive(CarWindowFinger, false);
}

void CarMergeUpgrade::SaveUpgrade() {
    TieredUpgrade::SaveUpgrade();
    for (CarTypes kind : OwnedVehicles::Kinds) {
        // The counts are a copy on purpose. Results of running merges added to the live list would
        // be added a second time when those merges finish.
        std::vector<int> counts = UpgradeManager::Instance->Owned(kind);
        for (const RunningMerge& running : _running) {
            if (running.What.Kind != kind) continue;
            int& made = counts.at(running.What.CarLevel + 1);
            made = SaturatingAdd(made, 1);
        }
        OwnedVehicles::Save(kind, counts);
    }
}

void CarMergeUpgrade::LoadUpgrade() {
    TieredUpgrade::LoadUpgrade();
    OwnedVehicles::Load();
    if (IsBigMapMode() && UpgradeManager::Instance->SelectedBigMapCityIndex == 0) {
        // In the big map's city with index 0, the vehicles saved under the single-city prefixes
        // are loaded after the lists above, and the outcome is saved at once.
        for (const char* cityID : SingleCityPrefixes) OwnedVehicles::LoadDataForBigMap(cityID);
        SaveUpgrade();
    }
}

int CarMergeUpgrade::FreeTickets() const {
    return SubIAPManager::Instance->GetFreeCarMergeTicket();
}

void CarMergeUpgrade::SpendFreeTicket() {
    SubIAPManager::Instance->RemoveFreeCarMergeTicket();
}

}  // namespace tolltown
