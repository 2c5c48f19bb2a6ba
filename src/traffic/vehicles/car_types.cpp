/*
 * Builds a vehicle's pool key from a table indexed by enum value, so Families must keep the order
 * of CarTypes.
 */
#include "traffic/vehicles/car_types.h"

#include <array>

namespace tolltown {

std::string VehiclePoolKey(CarTypes kind, int level) {
    constexpr std::array<const char*, CarTypeCount> Families{"Car", "Bus", "Truck", "MoneyTruck", "Special", "Printer"};
    const std::string family = Families[static_cast<int>(kind)];
    return kind == CarTypes::MONEYTRUCK ? family : family + std::to_string(level + 1);
}

}  // namespace tolltown
