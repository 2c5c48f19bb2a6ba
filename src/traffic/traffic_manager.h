#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {

class CityData;

/// The heartbeat of the city: once a frame it advances every vehicle by one step of tempo time, without allocating.
class TrafficManager : public Manager<TrafficManager> {
public:
    /// Every vehicle placed since the last clear, in that order. Those that have left the road stay listed.
    std::vector<Ref<CarController>> Cars;
    std::array<int, CarTypeCount> ActiveVehicleCounts{};  ///< On the road, by CarTypes.
    bool ChallengeActive = false;                         ///< A challenge is shown, so the city stands still.
    int ActiveCarCount = 0;                               ///< The spawner's threshold while the merge system is off.

    void AddCar(CarController& car);
    void RemoveCar(CarController& car);

    /// Takes every vehicle off the road.
    void ClearCars();

    /// Lets all vehicles, of whichever city, drive through each other until their trips end.
    void CleanSelectedCityCars(CityData* city);

    void StopGame() { _stop = true; }
    void StartGame() { _stop = false; }

    void Update() override;

private:
    bool StandsStill() const;

    bool _stop = false;
};

}  // namespace tolltown
