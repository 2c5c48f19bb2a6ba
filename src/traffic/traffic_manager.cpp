/*
 * Steps the listed vehicles once a frame, unless the game is paused or stopped, or a challenge or
 * the printer is shown. The same pass that calls MyUpdate also counts the vehicles by type and
 * looks for jams. A vehicle whose trip ends sets CarReached and stays in Cars, so trips can end
 * while the loop runs.
 */
#include "traffic/traffic_manager.h"

#include "engine/scene/time.h"
#include "printer/main_printer_manager.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr float LongestStep = 0.1f;
constexpr float FrameAfterHitch = 0.033f;  // Counted in place of a frame that would make too long a step.
constexpr int ToleratedJam = 15;           // Vehicles that have waited too much.

// A step of 0.12 at Speed 2 becomes 0.066, so a hitch moves the vehicles by about an ordinary
// frame's worth.
float TrafficStep() {
    const float step = TempoDelta();
    return step > LongestStep ? SpeedClickManager::Instance->Speed * FrameAfterHitch : step;
}

}  // namespace

void TrafficManager::AddCar(CarController& car) {
    AddOnce(Cars, car);
}

void TrafficManager::RemoveCar(CarController& car) {
    std::erase(Cars, &car);
}

void TrafficManager::ClearCars() {
    for (CarController* car : Cars) {
        if (car) car->CarReachedToNode();
    }
    Cars.clear();
}

void TrafficManager::CleanSelectedCityCars(CityData* /*city*/) {
    for (CarController* car : Cars) {
        if (car) car->MadeCarUnstoppable();
    }
}

bool TrafficManager::StandsStill() const {
    return IsGamePaused() || ChallengeActive || _stop || MainPrinterManager::Instance->PrinterActive;
}

void TrafficManager::Update() {
    if (StandsStill()) return;

    const float step = TrafficStep();
    std::array<int, CarTypeCount> counts{};
    int jammed = 0;
    for (CarController* car : Cars) {
        if (!car || car->CarReached) continue;
        ++counts[static_cast<int>(car->CarType)];
        car->MyUpdate(step);
        if (car->HasWaitedTooMuch()) ++jammed;
    }
    // Reported from 16 vehicles up, in every frame that the jam lasts.
    if (jammed > ToleratedJam) SDKManager::Instance->CarsWaitedTooMuch();
    ActiveVehicleCounts = counts;
}

}  // namespace tolltown
