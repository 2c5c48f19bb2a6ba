// The saved form of the city manager's owned lists: per wallet and kind, the counts by level joined with "/".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "traffic/vehicles/car_types.h"

namespace tolltown::OwnedVehicles {

inline constexpr std::array Kinds{CarTypes::CAR, CarTypes::BUS, CarTypes::TRUCK, CarTypes::SPECIAL, CarTypes::PRINTER};

/// A list's key is a wallet's prefix, this stem and the name of its kind.
inline constexpr std::string_view KeyStem = "CarMergeUpgradeMerged";
inline constexpr std::array<std::string_view, Kinds.size()> KindNames{"Cars", "Buses", "Trucks", "SpecialCars",
                                                                      "PrinterCars"};

/// Whether `key` holds one of the lists, of whichever wallet.
bool IsListKey(std::string_view key);

void Save(CarTypes kind, const std::vector<int>& counts);

/// Replaces all five lists. A count that is missing or unreadable is 0; a new wallet has only its starting cars.
void Load();

/// Moves the vehicles of one single-city save into the lists.
void LoadDataForBigMap(const std::string& cityID);

}  // namespace tolltown::OwnedVehicles
