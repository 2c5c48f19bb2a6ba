// The look of the map of states: slabs in a sea, with white borders and a little scenery. North is +z.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace tolltown::Atlas {

inline constexpr float SlabHeight = 3;

enum class Land { Fields, Forest, Mountains, Desert, Coast };

/// (x, z) points on the map.
using Outline = std::vector<Vec2>;

struct Region {
    std::vector<Outline> Outlines;
    Land Kind = Land::Fields;
    std::optional<Vec2> Label;  ///< Scenery keeps clear of it.
};

/// From (longitude, latitude) in degrees, by a conic projection. Long edges curve with the parallels.
Vec2 Project(Vec2 degrees);
Outline Project(const std::vector<Vec2>& degrees);

/// A white slab around `origin`, to be tinted.
MeshRef Slab(const Region& region, Vec2 origin);
Color LandColor(Land kind);

/// The borders and the scenery on top of the slabs.
MeshRef Details(const std::vector<Region>& regions);
MeshRef Sea(const std::vector<Region>& regions);

}  // namespace tolltown::Atlas
