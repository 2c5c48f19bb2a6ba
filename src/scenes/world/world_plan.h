#pragma once

#include "scenes/world/city_plan.h"

namespace tolltown {

/// The big map, as assets/cities/map.json describes it.
struct WorldPlan {
    std::vector<CityPlan> Cities;
    Rect Land;  ///< In (x, z). The sea lies around it.
    CityView MapView;

    /// Throws a ContentError for any mistake in the file or in one of its cities.
    static WorldPlan Read(const Content& file);

    /// The game's own, read once.
    static const WorldPlan& Get();

    /// Whether a circle, in (x, z), keeps off all that any city will ever build.
    bool IsFree(Vec2 center, float radius) const;
};

}  // namespace tolltown
