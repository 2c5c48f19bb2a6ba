#pragma once

#include "engine/render/mesh.h"

namespace tolltown {

/// A beach around `land`, which is in (x, z), and the sea beyond it out to the horizon, with a few boats. Its parts are
/// slices around the land, so that those off the screen need not be drawn.
MeshRef SeaAround(const Rect& land);

}  // namespace tolltown
