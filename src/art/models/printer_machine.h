// The car printer: a round bed under a hanging ring of spools, and the heads that are fed from them.
#pragma once

#include "engine/render/mesh.h"

namespace tolltown::Models {

inline constexpr float PrintScale = 10;  ///< How much larger a car is on the bed than on the road.
inline constexpr int PrinterSlots = 12;

/// The car that the threads follow, with a white body.
MeshRef PrinterPattern();
MeshRef PrinterSilhouette();  ///< The same, white all over.

/// The workshop floor and the bed, whose top is y = 0.
MeshRef PrinterBed();
MeshRef PrinterGantry();

/// Where the wire of a slot leaves the gantry.
Vec3 PrinterSlotPlace(int slot);

/// A head of size 0 to 3. Its nozzle is the origin, and its body stands above that up to its socket.
MeshRef PrinterHeadMesh(int size);
float PrinterHeadHeight(int size);
Color PrinterHeadColor(int size);

}  // namespace tolltown::Models
