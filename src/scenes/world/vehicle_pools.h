#pragma once

#include "art/models/vehicles.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {

/// The model of a car, bus, truck or special car of a level counted from 0.
Models::Vehicle ModelOf(CarTypes kind, int level);

/// Makes `object` a vehicle: its body, its model and its sensor. For the template of a pool.
CarController& BuildVehicle(Object& object, CarTypes kind, int level, Models::Vehicle model);

/// The pools of all vehicles but the printed ones, of the models that fly in a merge, and of the floating money text.
void AddVehiclePools();

}  // namespace tolltown
