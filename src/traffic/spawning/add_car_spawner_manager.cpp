/*
 * Puts new vehicles on free registered nodes, in order of registration, until the count is used up
 * or the nodes run out.
 */
#include "traffic/spawning/add_car_spawner_manager.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/city_data.h"
#include "engine/platform/random.h"
#include "printer/printed_cars_spawn_manager.h"
#include "shell/switches/switches.h"
#include "traffic/vehicles/printed_car_controller.h"

namespace tolltown {
namespace {

CarController& TakeVehicle(CarTypes kind, int level) {
    // A money truck is replaced by an ordinary car of the same level.
    if (kind == CarTypes::MONEYTRUCK) kind = CarTypes::CAR;
    if (kind != CarTypes::PRINTER) return CarController::FromPool(kind, level);

    // A printed car does not come from the pool: the one created last is used, so it must exist by
    // now.
    Object& printed = *PrintedCarsSpawnManager::Instance->LastCreatedCar;
    printed.Get<PrintedCarController>()->StartCar();
    return *printed.Get<CarController>();
}

}  // namespace

void AddCarSpawnerManager::Spawn(int count, int level, CarTypes kind, bool purchase) {
    for (RouteNode* node : Spawner) {
        if (count <= 0) return;
        if (IsBigMapMode() && node->ConnectedCityData != BigMapCamController::Instance->LastSelectedCity) continue;
        if (!node->IsFreeToSpawn()) continue;

        CarController& car = TakeVehicle(kind, level);
        car.SetCarForStart(*node);
        if (purchase) {
            car.AnimateCarModelForAddCarIAP();
        } else {
            car.AnimateCarModelForAddCar();
        }
        --count;
    }
}

RouteNode* AddCarSpawnerManager::GetRandomSpawnerOfCity(const CityData* city) const {
    RouteNode* picked = nullptr;
    for (RouteNode* node : Spawner) {
        // The first match is always taken, and each later one replaces it half the time: three
        // nodes get chances of 1/4, 1/4 and 1/2.
        if (node->ConnectedCityData == city && (!picked || Random.Range(0, 2) == 0)) picked = node;
    }
    return picked;
}

}  // namespace tolltown
