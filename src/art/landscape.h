// The land around the roads: ground, fields, groves, water and neighbourhoods.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace tolltown {

enum class LandTheme { Common, Suburb, Desert, City };

/// A circle on the ground, in (x, z).
struct Footprint {
    Vec2 Center;
    float Radius = 0;
};

struct LandscapePlan {
    Rect Ground;  ///< In (x, z). Make it reach beyond whatever a camera can see.
    LandTheme Theme = LandTheme::Common;
    std::uint64_t Seed = 1;

    /// Whether a circle is clear of roads and plots. Everything is, when this is empty.
    std::function<bool(Vec2 center, float radius)> IsFree;
};

struct Landscape {
    /// The ground lies just below y = 0, so roads from there upward cover it. It need not cast a shadow.
    MeshRef Ground;

    /// What stands on it, in world space: one mesh in parts of a site's size, so that those off the screen are not
    /// drawn. None on bare land.
    MeshRef Props;
    std::vector<Footprint> Footprints;
};

Color GroundColor(LandTheme theme);
Landscape BuildLandscape(const LandscapePlan& plan);

}  // namespace tolltown
