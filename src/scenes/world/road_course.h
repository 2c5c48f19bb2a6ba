#pragma once

#include "scenes/world/city_plan.h"

namespace tolltown {

/// One road of a city's file, laid through its control points. It leaves and joins `older` roads along their lanes and
/// at their height, and climbs over those that it crosses, unless it meets them or can pass beneath.
RoadPlan ReadRoad(const Content& source, const std::vector<RoadPlan>& older);

}  // namespace tolltown
