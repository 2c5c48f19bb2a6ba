// What stands on a city's roads and acts on its traffic. Each piece goes under the stage that brings it.
#pragma once

#include "scenes/world/city_lanes.h"

namespace tolltown {

/// Toll gates with their second gates.
void AddGates(const CityLanes& lanes, CitySite& site);

/// The extra gates of each stage, under the layout of that stage, so that only those of the stage in view are there.
void AddExtraGates(const CityPlan& plan, CitySite& site);

/// A junction at every crossing, with lights where the plan asks for them.
void AddJunctions(const CityLanes& lanes);

}  // namespace tolltown
