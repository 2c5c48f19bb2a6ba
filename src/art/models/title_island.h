#pragma once

#include "engine/render/mesh.h"

namespace tolltown::Models {

/// The title picture: a round island with a few houses, a ring road, its toll gate and its traffic.
MeshRef TitleIsland();

}  // namespace tolltown::Models
