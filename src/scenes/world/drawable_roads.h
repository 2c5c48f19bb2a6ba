#pragma once

#include "scenes/world/city_lanes.h"

namespace tolltown {

/// One DrawableRoad for each stage of a city whose layouts are built, with its preview, its markers and its truck.
void AddDrawableRoads(Object& parent, const CityLanes& lanes);

}  // namespace tolltown
