#pragma once

#include "scenes/world/city_lanes.h"

namespace tolltown {

/// Turns `city` into the city of `plan`, which must outlive it, and fills in `site`:
///
///     Roads/Stage3       the lanes, gates and junctions that the third drawing brings; they stay from then on
///     Layouts/Layout4    the city with three roads drawn: its spawners, and the RoadLoader that shows its stages
///     Drawable/Road3     what the player drags along
///     Views, Buildings, Scenery, SelectArea
///
/// Vehicles keep driving while one layout replaces another, since the lanes belong to neither.
CityLanes BuildCity(Object& city, const CityPlan& plan, CitySite& site);

/// A child of `parent` at the place from which the camera has `view`.
Object& AddViewAnchor(Object& parent, std::string name, const CityView& view);

}  // namespace tolltown
