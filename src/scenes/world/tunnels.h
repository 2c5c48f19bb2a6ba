#pragma once

#include <span>

#include "scenes/world/city_lanes.h"

namespace tolltown {

/// Joins, underground, each lane that leaves a city toward a neighbour with the nearest lane that enters it from there.
void DigTunnels(std::span<const CityLanes> cities);

}  // namespace tolltown
