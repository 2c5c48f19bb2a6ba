/*
 * Switches the game between states or cities and hands out the per-level vehicle counts that the
 * garage and the star rewards add to. ChangeCity drives a switch in a fixed order: whatever is
 * still pending is settled under the old selection, then the selection and the names behind saved
 * keys change, then the economy is reloaded, and only then are listeners told. Start triggers the
 * first switch after a short delay, so until then no city is selected. Big-map mode keeps one city
 * entry selected and tells its states apart by index and name.
 */
#include "economy/city/upgrade_manager.h"

#include <stdexcept>

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/boosters/keep_gates_controller.h"
#include "economy/boosters/money_truck_controller.h"
#include "economy/buildings/buildings_canvases_observer.h"
#include "economy/city/big_map_reset.h"
#include "economy/city/building_tickets.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/switches/switches.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr float SecondsBeforeOpening = 2;

}  // namespace

// Returns the member itself, not a copy, so an increment through the reference changes the shared
// list at once. The save is a separate step, left to the caller.
std::vector<int>& UpgradeManager::Owned(CarTypes kind) {
    switch (kind) {
        case CarTypes::CAR: return CarAmountsByLevel;
        case CarTypes::BUS: return BusAmountsByLevel;
        case CarTypes::TRUCK: return TruckAmountsByLevel;
        case CarTypes::SPECIAL: return SpecialCarsAmountsByLevel;
        case CarTypes::PRINTER: return PrinterCarsAmountsByLevel;
        default: throw std::invalid_argument("this kind of vehicle cannot be owned");
    }
}

std::vector<int>& UpgradeManager::OnRoad(CarTypes kind) {
    switch (kind) {
        case CarTypes::CAR: return ActiveCarAmountsByLevel;
        case CarTypes::BUS: return ActiveBusAmountsByLevel;
        case CarTypes::TRUCK: return ActiveTruckAmountsByLevel;
        case CarTypes::SPECIAL: return ActiveSpecialCarsAmountsByLevel;
        case CarTypes::PRINTER: return ActivePrinterCarsAmountsByLevel;
        default: throw std::invalid_argument("this kind of vehicle is not counted by level");
    }
}

void UpgradeManager::SaveCarCounts() {
    CarMergeUpgrade::Instance->SaveUpgrade();
}

// State 0 has an empty name, so its prefix is plain "BigMap", while state 5 gives "5CBigMap".
std::string UpgradeManager::ModePrefix() const {
    return IsBigMapMode() ? SelectedBigMapCityName + "BigMap" : CityName;
}

// In big-map mode _selectedCity is just entry 0 of CityDatas, so the answer has to come from the
// camera.
CityData* UpgradeManager::FocusedCity() const {
    return IsBigMapMode() ? BigMapCamController::Instance->LastSelectedCity : _selectedCity;
}

void UpgradeManager::Start() {
    SetBusCount();
    After(SecondsBeforeOpening, [this] { OpenSavedCity(); });
}

// Only big-map mode resumes the saved state. Single-city mode opens city 0.
void UpgradeManager::OpenSavedCity() {
    ChangeCity(IsBigMapMode() ? Prefs::GetInt(SavedKeys::LastSelectedState) : 0);
}

void UpgradeManager::ChangeCity(int cityUpgradeLevel) {
    // Has to come first: money, merges and tickets under way belong to the old selection, and the
    // names that ModePrefix reads change just below.
    SettleWhatIsUnderWay();
    AddCarSpawnerManager::Instance->ClearSpawner();
    CarSpawner::Instance->ClearSpawner();

    SelectedBigMapCityIndex = cityUpgradeLevel;
    SelectedBigMapCityName = cityUpgradeLevel < 1 ? "" : fmt::format("{}C", cityUpgradeLevel);
    if (IsBigMapMode()) BigMapCityData->Get<BigMapReset>()->ResetBigMap(cityUpgradeLevel);
    // In big-map mode the state's number goes no further than the index and name set above.
    // Passing it on would pick a wrong entry of CityDatas, or throw.
    SelectCity(IsBigMapMode() ? 0 : cityUpgradeLevel);
    ReloadEconomy();
    OnCityChangeEvent.Fire();

    if (!IsBigMapMode()) return;
    BigMapCamController& camera = *BigMapCamController::Instance;
    camera.ChangeCity();
    // A state without a road starts with drawing one, so the upgrades are hidden and the camera is
    // set for that.
    if (!IntersectionUpgrade::Instance->GetHasRoadDrawed()) {
        SetActive(UpgradesPanel, false);
        camera.SetCameraForDrawRoad();
    }
}

void UpgradeManager::SettleWhatIsUnderWay() {
    MoneyManager::Instance->SettleFlyingMoney();
    CarMergeUpgrade::Instance->SettleMerges();
    BuildingTickets::Instance->Settle();
}

void UpgradeManager::SelectCity(int index) {
    // Compares with the saved index before it is overwritten below. Switching states on the big
    // map selects 0 again, so once 0 is saved the ad interval and the current encounter carry on.
    if (index != Prefs::GetInt(SavedKeys::LastSelectedCity)) {
        RewardedAdsIntervalManager::Instance->ResetInterval();
        RoadEncountersManager::Instance->FinishProblem();
    }
    _selectedCity = CityDatas.at(index);
    Prefs::SetInt(SavedKeys::LastSelectedCity, index);
    ActiveCityLevel = index;
    CityName = _selectedCity->CityID;

    // Hides every city first, so that just the selected one, or the big map's root, is visible
    // after the branch below.
    for (CityData* city : CityDatas) city->Owner().Hide();
    TrafficManager::Instance->ClearCars();
    MoneyTruckController::Instance->RemoveMoneyTruckFromGame();

    MinimumCarListByIntersectionLevel = _selectedCity->MinCarLevelByIntersectionLevel;
    MaximumCarLevel = _selectedCity->MaxCarLevel;
    Intersections = _selectedCity->Intersections;
    if (IsBigMapMode()) {
        BigMapCityData->Show();
    } else {
        IntersectionUpgrade::Instance->MaxLevelCount = _selectedCity->LevelCount;
        _selectedCity->Owner().Show();
    }
}

void UpgradeManager::ReloadEconomy() {
    IntersectionUpgrade::Instance->CityChanged();
    CarSpawnUpgrade::Instance->CityChanged();
    IncomeUpgrade::Instance->CityChanged();
    CarMergeUpgrade::Instance->CityChanged();
    if (IsBigMapMode()) CarSpawner::Instance->SetTotalMaxCarCountOnBigMap();  // From the counts just loaded.
    KeepGatesController::Instance->OnCityChanged();
    MoneyManager::Instance->OnCityChanged();
    BuildingsCanvasesObserver::CameraChanged.Fire();
    UpgradeOrBuyBuildingsOfCurrentCity();
}

// For a layout gained during play: besides showing it, this tells the spawn upgrade and, on the
// big map, the listeners. ActivateIntersectionOnStart does the showing alone.
void UpgradeManager::ActivateIntersection(int intersectionLevel) {
    ActivateIntersectionOnStart(intersectionLevel);
    CarSpawnUpgrade::Instance->NewRoadBought();
    if (IsBigMapMode()) OnNewIntersectionActivated.Fire();
}

void UpgradeManager::ActivateIntersectionOnStart(int intersectionLevel) {
    if (ShouldResetTraffic) {
        CarSpawner::Instance->OnIntersectionChanged();
        TrafficManager::Instance->ClearCars();
    }
    // Also guards the clamp below, whose upper bound must not be less than 1.
    if (Intersections.empty()) return;
    SetActive(Intersections, false);
    // With four layouts, level 0 shows the first, level 3 the third and level 9 the fourth.
    Intersections[std::clamp(intersectionLevel, 1, static_cast<int>(Intersections.size())) - 1]->Show();
}

// The divisions round down: level 7 gives 2 buses and 3 trucks. Entry 0, the cars, is left as it
// is.
void UpgradeManager::SetBusCount() {
    constexpr int RoadsPerBus = 3;
    constexpr int RoadsPerTruck = 2;
    int level = IntersectionUpgrade::Instance->GetDrawUpgradeLevel();
    TotalVehiclesAmount[1] = level / RoadsPerBus;
    TotalVehiclesAmount[2] = level / RoadsPerTruck;
}

void UpgradeManager::UpgradeOrBuyBuildingsOfCurrentCity() {
    if (const CityData* city = FocusedCity()) BuildingTickets::Instance->SpendOn(*city);
}

}  // namespace tolltown
