// The vehicles. Each faces +z, is centred, and has its wheels on y = 0. Cars are about 1.7 wide and 3.2 to 3.8 long;
// nothing is wider than 2, longer than 6 or higher than 3. Meshes are built once and shared.
#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace tolltown::Models {

enum class Vehicle {
    Hatchback,
    Saloon,
    OffRoader,
    MuscleCar,
    Supercar,
    Minibus,
    SchoolBus,
    DoubleDecker,
    Pickup,
    BoxTruck,
    Tanker,
    BigRig,
    PoliceCar,
    FireEngine,
    MonsterTruck,
    RacingCar,
    Bubble,
    Taxi,
    Convertible,
    Buggy,
    HotRod,
    RocketCar,
    MoneyTruck,
    RoadBuilder,
};

/// Each kind's models, from the lowest level up.
inline constexpr std::array Cars{Vehicle::Hatchback, Vehicle::Saloon, Vehicle::OffRoader, Vehicle::MuscleCar,
                                 Vehicle::Supercar};
inline constexpr std::array Buses{Vehicle::Minibus, Vehicle::SchoolBus, Vehicle::DoubleDecker};
inline constexpr std::array Trucks{Vehicle::Pickup, Vehicle::BoxTruck, Vehicle::Tanker, Vehicle::BigRig};
inline constexpr std::array SpecialCars{Vehicle::PoliceCar, Vehicle::FireEngine, Vehicle::MonsterTruck,
                                        Vehicle::RacingCar};
inline constexpr std::array PrintedCars{Vehicle::Taxi,  Vehicle::Bubble, Vehicle::Convertible,
                                        Vehicle::Buggy, Vehicle::HotRod, Vehicle::RocketCar};

MeshRef VehicleMesh(Vehicle model);
MeshRef VehicleMesh(Vehicle model, Color body);
Color VehicleColor(Vehicle model);  ///< The body colour that it has unless told otherwise.

}  // namespace tolltown::Models
