// The meshes of roads. Kerbs, asphalt and markings are three layers, one above the other, so where roads overlap their
// asphalt flows together and one kerb runs around it all.
#pragma once

#include <span>
#include <vector>

#include "art/roads/road_shape.h"
#include "engine/spline/spline_mesh.h"

namespace tolltown {

struct RoadSurface {
    MeshRef Paving;      ///< Casts no shadow.
    MeshRef Structures;  ///< Decks, parapets, pillars, lamps and fountains.
};

/// The roads that are there at `stage`. Pillars and lamps also keep clear of those that are still to come.
RoadSurface BuildRoadSurface(std::span<const RoadShape* const> roads, std::span<const RoadCrossing> crossings,
                             int stage);

/// Kerb, asphalt and dashes, for a road that is growing under the player's finger.
std::vector<SplineChannel> FreshRoadChannels(const RoadShape& road);

/// A band with round ends over part of a road, for the pointer to hit. It is not meant to be seen.
MeshRef RoadGrip(const RoadLine& line, float from, float to, float halfWidth);

/// The green promise of a road: a band with chevrons over the stretch to draw, and plain road beyond it.
MeshRef RoadPreview(const RoadShape& road, float from, float to);

/// A pin on a ring, for the ends of the stretch to draw.
MeshRef DrawMarker(Color color);
inline constexpr float DrawMarkerPulse = 0.1f;  ///< The share by which a marker grows, and shrinks, as it pulses.

}  // namespace tolltown
