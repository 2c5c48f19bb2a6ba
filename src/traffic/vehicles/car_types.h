#pragma once

#include <string>

namespace tolltown {

enum class CarTypes { CAR, BUS, TRUCK, MONEYTRUCK, SPECIAL, PRINTER };

inline constexpr int CarTypeCount = 6;

/// The pool of a kind and a level counted from 0: "Car1", "Bus3", "MoneyTruck".
std::string VehiclePoolKey(CarTypes kind, int level);

}  // namespace tolltown
