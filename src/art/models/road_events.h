// The props of road events and of the two fix-it games. Each stands on y = 0 and is built once.
#pragma once

#include "engine/render/mesh.h"

namespace tolltown::Models {

MeshRef WarningTriangle();  ///< Upright, facing -z.
MeshRef SmokePuff();
MeshRef RoadWorkSign();  ///< A digging man on a triangle, on a stand.
MeshRef Debris();        ///< Bits of a bumper and glass, flat on the road.

/// The switch of an arrow road: a round board on a post, its face up. Arrows are separate, pointing along +z.
MeshRef ArrowSwitchBoard();
MeshRef SwitchArrow(bool lit);

/// A wheel of radius 0.4 and width 0.26 on the x axis, its face toward -x; the broken one has a flat, torn tyre.
MeshRef Wheel(bool broken);
inline constexpr float WheelRadius = 0.4f;

/// A wheel nut on the x axis, its head toward -x; 0.09 long.
MeshRef Screw();

/// The side of a car lifted on a jack, without the wheel on its near rear hub, facing +z; 5 long.
MeshRef CarOnJack();
MeshRef Workshop();  ///< A floor with a back wall and a tool board, 14 deep and 48 across.
MeshRef Toolbox();

/// A cement mixer facing +z with its drum tilted back, about 3 high; its chute ends at MixerChute.
MeshRef Mixer();
inline constexpr Vec3 MixerChute{0, 1.9f, 2.9f};
MeshRef AsphaltLoad();                          ///< A steaming heap, 1.6 across.
MeshRef RoadPatch(float length, float width);   ///< White, to be painted; it lies on y = 0.02.
MeshRef BrokenRoad(float length, float width);  ///< Cracked tarmac with kerbs, in which the patch lies.
MeshRef Meadow();                               ///< Grass 150 across, a little below y = 0, with a path and flowers.

}  // namespace tolltown::Models
