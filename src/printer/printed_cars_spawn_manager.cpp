#include "printer/printed_cars_spawn_manager.h"

#include "economy/city/upgrade_manager.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "printer/main_printer_manager.h"
#include "traffic/vehicles/car_controller.h"
#include "traffic/vehicles/printed_car_controller.h"

namespace tolltown {

void PrintedCarsSpawnManager::Start() {
    constexpr float UntilCountsAreLoaded = 2;
    After(UntilCountsAreLoaded, [this] { CreateCars(); });
}

void PrintedCarsSpawnManager::CreateCars() {
    // One car takes the printer minutes, so a save that holds more than this is damaged: the counts stay as they are,
    // but only this many cars are made, or a count of two billion would build cars until memory runs out.
    constexpr int MostPrintedCars = 500;
    const std::vector<int>& owned = UpgradeManager::Instance->PrinterCarsAmountsByLevel;
    int made = 0;
    for (int level = 0; level < std::ssize(owned); ++level) {
        for (int index = 0; index < owned[level]; ++index) {
            if (made++ == MostPrintedCars) {
                Log::Warning("the save holds more than {} printed cars; only that many drive", MostPrintedCars);
                return;
            }
            CreateCar(level, index);
        }
    }
}

void PrintedCarsSpawnManager::CreateNewCar(int carLevel) {
    LastCreatedCar = CreateCar(carLevel - 1, UpgradeManager::Instance->PrinterCarsAmountsByLevel.at(carLevel - 1));
}

Object& PrintedCarsSpawnManager::CreateCar(int level, int index) {
    Object& object = CarController::FromPool(CarTypes::PRINTER, level).Owner();
    object.Hide();
    PrintedCarController& car = *_cars.emplace_back(object.Get<PrintedCarController>());
    car.SetCarIndex(index);
    car.LoadData();
    return object;
}

Ref<Object> PrintedCarsSpawnManager::GetCar() const {
    const auto ready = std::ranges::find_if(_cars, &PrintedCarController::IsReadyToSpawn);
    return ready == _cars.end() ? nullptr : &(*ready)->Owner();
}

void PrintedCarsSpawnManager::FillFuels() {
    if (!MainPrinterManager::Instance->AB_CarPrinterActive) return;
    for (PrintedCarController* car : _cars) {
        if (car->GetPrintedCarState() == PrintedCarStates::FILLINGFUEL) car->UpdateWaitTimer(Time::Delta());
    }
}

}  // namespace tolltown
