// The pieces of the traffic-escape puzzle.
#pragma once

#include "engine/render/mesh.h"

namespace tolltown::Models {

enum class Arrow { Forward, Backward, Left, Right, LeftU, RightU };

inline constexpr int EscapeCarCount = 5;

/// A chunky car, 1.9 by 3.3, with a plain top for its arrow: yellow, green, red, orange or blue.
MeshRef EscapeCar(int model);

/// A flat sign that floats just over a car's roof. Draw it unlit.
MeshRef RoofArrow(Arrow arrow);

/// A frame of light on the ground around a car.
MeshRef HintHalo();

/// It swings about its origin, the end of its handle, and its head lies HammerReach along +z.
MeshRef Hammer();
inline constexpr float HammerReach = 4.4f;

/// A crossing with cars on it, for the mode's offer.
MeshRef EscapeDiorama();

}  // namespace tolltown::Models
