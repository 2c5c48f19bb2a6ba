// A merge as it happens on the road: one vehicle stops, the others fly onto it, and a better one drives on. It keeps
// each city's share of the vehicles up to date, and leaves the owned lists to the merge upgrade.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "traffic/vehicles/car_controller.h"

namespace tolltown::RoadMerge {

inline constexpr auto ParticlePool = "CarMergeParticle";

std::string_view KindName(CarTypes kind);               ///< "CAR", "BUS" or "TRUCK".
std::string FlyingModelPool(CarTypes kind, int level);  ///< "MergeCAR1" for level 0.

/// Up to `count` vehicles of that kind and level that are free to merge, nearest to the focused city first.
std::vector<Ref<CarController>> Pick(CarTypes kind, int level, int count);

/// Stops the first of `picked`, in the focused city, and takes the others off the road.
void Begin(const std::vector<Ref<CarController>>& picked);

/// Replaces the stopped vehicle by one of the next level, unless it or its road has gone meanwhile.
void Finish(CarController& kept);

}  // namespace tolltown::RoadMerge
