#pragma once

#include "scenes/world/city_plan.h"

namespace tolltown {

/// Throws a ContentError, which names the road in `file`, unless vehicles can follow every curve, roads meet or clear
/// each other, the plots are free, and at every stage each road gets traffic that can reach a toll and a way out.
void CheckCity(const CityPlan& city, const Content& file);

}  // namespace tolltown
