/*
 * Refills the roads from the player's fleet. Update makes a pass over the registered nodes and
 * starts a short routine for each suitable one. After a random wait, the routine checks that the
 * node is free, chooses a vehicle that is owned but not driving, and puts it on the road. Starting
 * it raises the count of active vehicles, and on the map also enters it in its city's list. The
 * city limits tested on the way come from SetTotalMaxCarCountOnBigMap.
 */
#include "traffic/spawning/car_spawner.h"

#include <optional>

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/city_data.h"
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "engine/platform/random.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "printer/printed_cars_spawn_manager.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_manager.h"
#include "traffic/vehicles/printed_car_controller.h"

namespace tolltown {
namespace {

// In tempo-seconds, so a faster tempo brings more passes.
constexpr float PassInterval = 0.3f;
constexpr float LongestTryDelay = 0.2f;
constexpr float ChanceToOverrule = 0.2f;  // That a bus, truck or special car takes the place of an earlier choice.
constexpr int RoomBeyondOwnCars = 5;

struct Choice {
    CarTypes Kind;
    int Level = 0;
};

/// Looks for levels of one kind with fewer on the road than owned, from the highest down.
void Consider(std::optional<Choice>& choice, CarTypes kind, const std::vector<int>& owned,
              const std::vector<int>& driving) {
    for (int level = static_cast<int>(owned.size()) - 1; level >= 0; --level) {
        // Both lists are indexed by level, and the driving one must be at least as long as the
        // owned one.
        if (driving.at(level) >= owned[level]) continue;
        // For cars each lacking level replaces the last, so the lowest wins: with 2, 1, 3 owned
        // and 2, 0, 1 driving, level 2 is chosen first and then level 1. Other kinds fill an empty
        // choice, or overrule with their small chance at each lacking level.
        if (!choice || kind == CarTypes::CAR || Random.Chance(ChanceToOverrule)) choice = {kind, level};
    }
}

std::optional<Choice> ChooseVehicle(bool inFocusedCity) {
    const UpgradeManager& fleet = *UpgradeManager::Instance;
    std::optional<Choice> choice;
    Consider(choice, CarTypes::CAR, fleet.CarAmountsByLevel, fleet.ActiveCarAmountsByLevel);
    Consider(choice, CarTypes::BUS, fleet.BusAmountsByLevel, fleet.ActiveBusAmountsByLevel);
    Consider(choice, CarTypes::TRUCK, fleet.TruckAmountsByLevel, fleet.ActiveTruckAmountsByLevel);
    // The order of these steps sets the priority. A printed car replaces any car, bus or truck
    // outright, a special car may still overrule it by chance, and a money truck, coming last,
    // beats them all.
    if (inFocusedCity && PrintedCarsSpawnManager::Instance->IsAnyPrintedCarReadyToSpawn()) choice = {CarTypes::PRINTER};
    Consider(choice, CarTypes::SPECIAL, fleet.SpecialCarsAmountsByLevel, fleet.ActiveSpecialCarsAmountsByLevel);
    if (fleet.ActiveMoneyTruckAmount < fleet.MoneyTruckAmount && (inFocusedCity || !IsBigMapMode())) {
        choice = {CarTypes::MONEYTRUCK};
    }
    return choice;
}

bool IsRentalPending() {
    const SpecialCarsIntervalManager& rentals = *SpecialCarsIntervalManager::Instance;
    // Pending means that a rental was selected but has no vehicle yet. SetSelectedCar supplies it,
    // which keeps later nodes from starting another.
    return ABRewardCalendar::Instance->NewCarsActive && rentals.CarSelected && !rentals.SelectedCar;
}

CarController& PutOnRoad(Choice choice, RouteNode& node) {
    const bool printed = choice.Kind == CarTypes::PRINTER;
    CarController& car = printed ? *PrintedCarsSpawnManager::Instance->GetCar()->Get<CarController>()
                                 : CarController::FromPool(choice.Kind, choice.Level);
    if (printed) car.Owner().Get<PrintedCarController>()->StartCar();
    car.SetCarForStart(node);
    if (!car.Owner().IsActive()) return car;  // It found no way on, and is back where it waits.
    ++TrafficManager::Instance->ActiveVehicleCounts[static_cast<int>(choice.Kind)];
    // Printed cars join their city's list even off the map, the others only on it.
    if (node.ConnectedCityData && (printed || IsBigMapMode())) node.ConnectedCityData->AddCar(car);
    return car;
}

void SpawnOwnedVehicle(RouteNode& node) {
    const CityData* city = node.ConnectedCityData;
    if (IsBigMapMode() && city && std::ssize(city->MyCars) > city->MaxCarAmount) return;

    const bool inFocusedCity = city == BigMapCamController::Instance->LastSelectedCity;
    const std::optional<Choice> choice = ChooseVehicle(inFocusedCity);
    if (!choice) return;

    if (inFocusedCity && IsRentalPending()) {
        SpecialCarsIntervalManager& rentals = *SpecialCarsIntervalManager::Instance;
        SDKManager::Instance->SendCustomEventLevelAsValue("SpecialCarWithRewardedShowed", 0);
        // The rental takes the turn of the vehicle just chosen, which stays lacking and can be
        // chosen again at another node.
        rentals.SetSelectedCar(PutOnRoad({CarTypes::SPECIAL, rentals.SelectedCarLevel}, node).Owner());
    } else {
        PutOnRoad(*choice, node);
    }
}

}  // namespace

bool AreTunnelsOpen() {
    const BigMapCamController& camera = *BigMapCamController::Instance;
    return camera.MapViewActive || camera.MoveViewActive;
}

void CarSpawner::Update() {
    if (IsGamePaused() || !CanSpawn) return;
    // The timer begins at -1, so the first pass comes after 1.3 tempo-seconds, and later ones 0.3
    // apart at the earliest.
    _spawnTimer += TempoDelta();
    if (_spawnTimer < PassInterval) return;
    _spawnTimer = 0;
    for (const Ref<RouteNode>& node : Spawner) {
        // On the map, tunnel nodes are used only while the tunnels are open and the others only
        // while they are closed. Off it, every node is tried.
        if (node && (!IsBigMapMode() || node->TunnelRouteNode == AreTunnelsOpen())) StartRoutine(TrySoon(node));
    }
}

Routine<> CarSpawner::TrySoon(Ref<RouteNode> node) {
    co_await Seconds(Random.Range(0.0f, LongestTryDelay));
    // The node may have been destroyed or occupied during the wait, so both are tested only now.
    if (!node || !node->IsFreeToSpawn()) co_return;

    const UpgradeManager& fleet = *UpgradeManager::Instance;
    // Without the merge system there are only cars of level 0, measured against a single total.
    if (fleet.ActivateMergeSystem) {
        SpawnOwnedVehicle(*node);
    } else if (fleet.TotalVehiclesAmount[0] >= TrafficManager::Instance->ActiveCarCount) {
        CarController::FromPool(CarTypes::CAR, 0).SetCarForStart(*node);
    }
}

void CarSpawner::SetTotalMaxCarCountOnBigMap() {
    const auto carsOf = [](const CityData& city) {
        return CarSpawnUpgrade::Instance->GetAddedCarAmountPerCity(city.CityID);
    };
    auto shown = BigMapCities | std::views::filter([](const CityData* city) { return city->Owner().IsActive(); });

    int total = 0;
    // The total must be complete before any share is worked out, hence two loops.
    for (const CityData* city : shown) total = SaturatingAdd(total, carsOf(*city));
    for (CityData* city : shown) {
        const int cars = carsOf(*city);
        // Cities with 10 and 30 cars get limits of 15 and 35 and shares of 0.25 and 0.75. Without
        // any cars the shares are 0, which avoids dividing by zero.
        city->MaxCarAmount = SaturatingAdd(cars, RoomBeyondOwnCars);
        city->SpawnerRate = total == 0 ? 0 : static_cast<float>(cars) / static_cast<float>(total);
    }
}

}  // namespace tolltown
