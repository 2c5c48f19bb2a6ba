// The buildings that a player buys. Each stands on a square plot centred on the origin, with its front toward -z.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/mesh.h"

namespace tolltown::Models {

enum class Building {
    Apartment,
    Hotel,
    Cafe,
    Stadium,
    Hospital,
    School,
    GasStation,
    Bar,
    Factory,
    Residence,
    Spa,
    SportCenter,
};

inline constexpr float PlotSize = 14;
inline constexpr int BuildingLevels = 3;

/// The kind of that name, such as "GasStation".
std::optional<Building> FindBuilding(std::string_view name);

/// `level` is from 1 to BuildingLevels. The model brings its own paved plot, which covers the empty one's ground.
MeshRef BuildingMesh(Building kind, int level);
MeshRef EmptyPlot();

}  // namespace tolltown::Models
